/*
 * Picks one of up to four views from the aspect ratio and sets the canvas scaler for it. OnCreate
 * fills in unset views by name, and OnUpdate repeats the whole choice each time, so a turned or
 * resized screen needs no event.
 */
#include "services/startup/OrientationSwitcher.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/window/Screen.h"

namespace game::KestrelDemo {
namespace {

constexpr float kPortraitMatch = 0.8f;
constexpr float kLandscapeMatch = 0.2f;

}  // namespace

REGISTER_COMPONENT(OrientationSwitcher);

void OrientationSwitcher::Describe(Fields<OrientationSwitcher>& fields) {
    fields.Add("landscape", &OrientationSwitcher::landscape)
        .Add("portrait", &OrientationSwitcher::portrait)
        .Add("landscapeTablet", &OrientationSwitcher::landscapeTablet)
        .Add("portraitTablet", &OrientationSwitcher::portraitTablet)
        .Add("landscapeRR", &OrientationSwitcher::landscapeRR)
        .Add("portraitRR", &OrientationSwitcher::portraitRR);
}

void OrientationSwitcher::OnCreate() {
    if (!landscape) landscape = GetObject()->FindChild("Landscape");
    if (!portrait) portrait = GetObject()->FindChild("Portrait");
    if (!landscapeTablet) landscapeTablet = GetObject()->FindChild("LandscapeTablet");
    if (!portraitTablet) portraitTablet = GetObject()->FindChild("PortraitTablet");
    // The two tablet views may be missing, the other two may not. Calling OnUpdate at once makes
    // the right view show before the first regular update.
    if (landscape && portrait) return OnUpdate();
    Log::Error("Landscape or Portrait view missing in OrientationSwitcher");
    GetObject()->SetActive(false);
}

void OrientationSwitcher::OnUpdate() {
    const float aspect = Screen::Aspect();
    // A square screen, with aspect 1, counts as landscape.
    const bool upright = aspect < 1.f;
    Get<CanvasScaler>()->ReferenceResolution = upright ? portraitRR : landscapeRR;
    Get<CanvasScaler>()->Match = upright ? kPortraitMatch : kLandscapeMatch;

    // Taking the larger of the ratio and its inverse makes the test independent of orientation:
    // 4:3 and 3:4 both give 1.33 and count as tablet, 16:9 gives 1.78 and does not, and exactly
    // 1.5 does not either. If one tablet view is missing, neither is used.
    const bool tablet = landscapeTablet && portraitTablet && std::max(aspect, 1.f / aspect) < TABLETRATIOCUTOFF;
    const Object* shown = tablet ? (upright ? portraitTablet : landscapeTablet) : (upright ? portrait : landscape);
    for (Object* view : {landscape, portrait, landscapeTablet, portraitTablet}) {
        if (view) view->SetActive(view == shown);
    }
}

}  // namespace game::KestrelDemo
