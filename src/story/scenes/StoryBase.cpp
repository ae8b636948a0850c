/*
 * Runs a story scene's camera, time scale and list of parts. Each frame OnUpdate refits the
 * camera, then turns a double tap into a pause and a long hold into a faster clock, until
 * StoryTools says that the story has ended. Scripts reach the parts by name, after StoryInit has
 * hidden them. The time scale outlives this object, so OnDestroy puts it back to 1.
 */
#include "story/scenes/StoryBase.h"

#include "core/tools/ColourTools.h"
#include "core/tools/GeneralTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/window/Screen.h"
#include "levelselect/map/LevelScreenshotHolder.h"
#include "story/scenes/StoryTools.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/WidescreenBlockerCanvas.h"

namespace game {
namespace {

constexpr float kHurriedTimeScale = 4.f;
constexpr float kTextFadeDuration = 1.f;
constexpr float kTextRest = 2.f;
/// Width over height of the narrowest screen that the pictures are framed for; a taller one sees more sky and ground.
constexpr float kFramedAspect = 9.f / 16.f;

}  // namespace

REGISTER_COMPONENT(StoryBase);

void StoryBase::Describe(Fields<StoryBase>& fields) {
    fields.Add("StoryParts", &StoryBase::StoryParts);
}

void StoryBase::OnCreate() {
    if (Instance() != this) return GetObject()->Destroy();
    if (const auto screenshot = LevelScreenshotHolder::Instance()) screenshot->GetObject()->Destroy();
    if (GeneralTools::IsWidescreen()) UIDisplayScript::Instance()->Open(WidescreenBlockerCanvas::kKey);
}

void StoryBase::OnStart() {
    // Read before FitTallScreen first writes to the camera. Each later fit starts from this value,
    // so that the widening does not build up frame by frame.
    if (const Camera* camera = Camera::Main()) _framedSize = camera->OrthographicSize;
    FitTallScreen();
}

/// A close-up fills a 9:16 screen to its sides; on a taller one the view widens to keep the wings and the captions.
void StoryBase::FitTallScreen() const {
    Camera* camera = Camera::Main();
    if (!camera || _framedSize <= 0.f) return;
    // At an aspect of 0.45 the factor is 0.5625 / 0.45 = 1.25, so a size of 5 becomes 6.25. At
    // 9:16 or wider it stays 1.
    camera->OrthographicSize = _framedSize * std::max(1.f, kFramedAspect / Screen::Aspect());
}

void StoryBase::OnDestroy() {
    Time::SetScale(1.f);
}

void StoryBase::OnUpdate() {
    FitTallScreen();
    StoryTools& tools = *StoryTools::Instance();
    // A scale of 0 means paused. Going on would let SetHurrying write the scale and so end the
    // pause.
    if (tools.HasStoryEnded || Time::Scale() == 0.f) return;
    // Letting go counts even during a fade, or the story would be left racing.
    const bool held = Input::MouseHeld() || Input::Held("Enter");
    if (!held) SetHurrying(false);
    if (UIDisplayScript::IsInputBlocked()) return;

    if ((Input::MousePressed() && IsDoubleTap()) || Input::Pressed("Pause")) {
        SetHurrying(false);
        tools.StartPauseMenu();
    } else if (held) {
        SetHurrying(true);
    }
}

bool StoryBase::IsDoubleTap() {
    // The first tap compares now with now and gets 0, which the test below refuses. Taps at 10.0
    // and 10.3 seconds make a pair; at 10.0 and 10.5 the second one only starts a new pair.
    const double sinceLast = Time::Now() - _lastTapTime.value_or(Time::Now());
    if (sinceLast > 0. && sinceLast < DOUBLE_TAP_THRESHOLD) return true;
    _lastTapTime = Time::Now();
    return false;
}

void StoryBase::SetHurrying(bool held) {
    // With no hold counted there is nothing to undo, so idle frames leave the time scale alone.
    if (!held && _fingerHeldTime == 0.f) return;
    // Letting go zeroes the count, so each hold must last the full threshold again before the
    // clock speeds up.
    _fingerHeldTime = held ? _fingerHeldTime + Time::Delta() : 0.f;
    Time::SetScale(_fingerHeldTime >= FINGER_HELD_THRESHOLD ? kHurriedTimeScale : 1.f);
}

Object* StoryBase::GetStoryPart(std::string_view name) const {
    const auto found = std::ranges::find_if(StoryParts, [name](Object* part) { return part && part->Name() == name; });
    return found == StoryParts.end() ? nullptr : found->Get();
}

void StoryBase::SetActiveForAllStoryParts(bool active) {
    for (const Ref<Object>& part : StoryParts) part->SetActive(active);
}

void StoryBase::SetAlphaRecursiveForAllStoryParts(float alpha) {
    for (Object* part : StoryParts) {
        ColourTools::SetSpriteAlphaRecursive(part, alpha);
        ColourTools::SetTextMeshAlphaRecursive(part, alpha);
    }
}

// The parts are made transparent as well as inactive. Switching one on later therefore shows
// nothing until a fade brings it up.
void StoryBase::StoryInit() {
    SetAlphaRecursiveForAllStoryParts(0.f);
    SetActiveForAllStoryParts(false);
    StoryTools::Instance()->SetStoryAsPlayed();
}

// The background fades beside the sequence and not in it, so a long bgFadeInDur does not delay the
// callback.
void StoryBase::StoryTextFadeIn(Object* part, Object* background, Text* text, float bgFadeInDur,
                                std::function<void()> callback) {
    TweenUtilities::FadeAllSprites(background, 1.f, bgFadeInDur);
    Tweens::Sequence(part)
        .Append(Tweens::Fade(text, 1.f, kTextFadeDuration))
        .AppendInterval(kTextRest)
        .AppendCallback(std::move(callback));
}

}  // namespace game
