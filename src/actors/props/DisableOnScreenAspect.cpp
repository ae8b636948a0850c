/*
 * Checks the screen once, at creation, and turns the object off if its shape matches the flag:
 * wide when true, upright when false.
 */
#include "actors/props/DisableOnScreenAspect.h"

#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DisableOnScreenAspect);

void DisableOnScreenAspect::Describe(Fields<DisableOnScreenAspect>& fields) {
    fields.Add("_disableOnWidescreen", &DisableOnScreenAspect::_disableOnWidescreen);
}

void DisableOnScreenAspect::OnCreate() {
    if (GeneralTools::IsWidescreen() == _disableOnWidescreen) GetObject()->SetActive(false);
}

}  // namespace game
