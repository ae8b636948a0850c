/*
 * Paints a full track and, over it, a fill whose angle shrinks with the time left in the freeze.
 * It keeps no clock of its own: each draw reads the static members of StopTotemScript, so all
 * dials show the same time.
 */
#include "actors/pickups/FreezeDial.h"

#include "actors/pickups/StopTotemScript.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr Color kIce = Color::FromHex(0xc9f1ff);
constexpr Color kMelting = Color::FromHex(0xffb347);
constexpr float kWarningTime = 0.8f;  ///< Seconds before the end, from which the ring shows as melting.
constexpr float kTwelveOClock = 90.f;

}  // namespace

REGISTER_COMPONENT(FreezeDial, Renderer);

void FreezeDial::Describe(Fields<FreezeDial>& fields) {
    fields.Add("_wearer", &FreezeDial::_wearer)
        .Add("_track", &FreezeDial::_track)
        .Add("_fill", &FreezeDial::_fill)
        .Add("_diameter", &FreezeDial::_diameter);
}

void FreezeDial::Draw(DrawList& list) {
    if (!StopTotemScript::_isStopped || !_wearer->IsEnabled()) return;
    const Color shade = Color::White().WithAlpha(_wearer->GetAlpha());
    const float timeLeft = StopTotemScript::StopTimeLeft;
    // With 1.5 of 3 seconds left the share is 0.5, and the fill spans 180 degrees.
    const float share = InverseLerp(0.f, StopTotemScript::StopDuration, timeLeft);
    const Rect area = Rect::FromCentre(GetTransform()->Position2D(), Vec2(_diameter));
    AddSector(list, Paint::Of(_track.get()), area, kTwelveOClock, 360.f, shade);
    // Drawn second so that it lies on the track. The shade carries the wearer's alpha, so both
    // layers fade with the sprite.
    AddSector(list, Paint::Of(_fill.get()), area, kTwelveOClock, 360.f * share,
              (timeLeft > kWarningTime ? kIce : kMelting) * shade);
}

}  // namespace game
