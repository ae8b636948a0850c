/*
 * Turns the first touch on this object's collider into selecting or deselecting the bee found
 * among its parents. Other phases, and a cleared canDraw, do nothing.
 */
#include "actors/bees/AmplifyScript.h"

#include "actors/bees/BeeScript.h"
#include "core/tools/Utility.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(AmplifyScript);

void AmplifyScript::Describe(Fields<AmplifyScript>& fields) {
    fields.Add("canDraw", &AmplifyScript::canDraw);
}

void AmplifyScript::OnCreate() {
    _bee = GetObject()->GetInParents<BeeScript>();
}

void AmplifyScript::OnUpdate() {
    if (!canDraw || Input::Touches().empty() || !Camera::Main()) return;
    const Touch& touch = Input::Touches().front();
    if (!Utility::TouchHitCollider2D(Camera::Main(), touch.position, Get<Collider>())) return;
    if (touch.phase == TouchPhase::Began) _bee->OnSelected(true);
    // OnDeSelected ignores a bee that is not the selected one, so a path already finished at a
    // crystal survives this.
    if (touch.phase == TouchPhase::Ended) _bee->OnDeSelected(true, true);
}

}  // namespace game
