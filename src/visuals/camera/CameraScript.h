/// Scrolls an interface panel up and down with the first touch.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class CameraScript : public Component {
public:
    static void Describe(Fields<CameraScript>& fields);

    float maxY = 0.f, minY = 0.f;
    float speed = 1.2f;      ///< Layout units to a pixel of the drag, the other way.
    bool cursorMode = true;  ///< Off, it does not scroll.

private:
    void OnUpdate() override;
};

}  // namespace game
