/*
 * Moves its panel vertically as the first touch is dragged, and holds it between `minY` and
 * `maxY`.
 */
#include "visuals/camera/CameraScript.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_COMPONENT(CameraScript);

void CameraScript::Describe(Fields<CameraScript>& fields) {
    fields.Add("maxY", &CameraScript::maxY)
        .Add("minY", &CameraScript::minY)
        .Add("speed", &CameraScript::speed)
        .Add("cursorMode", &CameraScript::cursorMode);
}

void CameraScript::OnUpdate() {
    if (!cursorMode || Input::Touches().empty() || Input::Touches()[0].phase != TouchPhase::Moved) return;
    RectTransform& panel = *RectTransform::Of(GetObject());
    const Vec2 position = panel.AnchoredPosition();
    // At a speed of 1.2, a drag of 10 pixels upwards takes the panel from 50 to 38, before the
    // clamp.
    const float y = position.y - Input::Touches()[0].deltaPosition.y * speed;
    panel.SetAnchoredPosition({position.x, glm::clamp(y, minY, maxY)});
}

}  // namespace game
