/*
 * Turns the window's size into pixels per layout unit.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("reference", &CanvasScaler::ReferenceResolution).Add("match", &CanvasScaler::Match);
}

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    const Vec2 scale = screenSize / glm::max(ReferenceResolution, 1.f);
    // A 1920 by 1080 window with the default reference has scales 1.78 and 1: `kFit` takes 1, a
    // match of 0.5 about 1.33.
    return Match < 0.f ? std::min(scale.x, scale.y) : std::pow(scale.x, 1.f - Match) * std::pow(scale.y, Match);
}

}  // namespace engine
