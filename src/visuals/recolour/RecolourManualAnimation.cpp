/*
 * Copies `_yOffset` into the `_YOffset` parameter of the renderer's material in each update, so
 * whatever changes the field moves the wipe; without a renderer there is no material and nothing
 * happens.
 */
#include "visuals/recolour/RecolourManualAnimation.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(RecolourManualAnimation);
REGISTER_COMPONENT(AlphaCutOff_ColorFadeInScript);

void RecolourManualAnimation::Describe(Fields<RecolourManualAnimation>& fields) {
    fields.Add("_yOffset", &RecolourManualAnimation::_yOffset);
}

void RecolourManualAnimation::OnCreate() {
    if (Renderer* renderer = Get<Renderer>()) _material = renderer->OwnMaterial();
}

void RecolourManualAnimation::OnUpdate() {
    if (_material) _material->SetFloat("_YOffset", _yOffset);
}

}  // namespace game
