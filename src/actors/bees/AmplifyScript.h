/// The generous area around a bee that a finger selects it by.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class BeeScript;

/// Sits on a child of the bee, with a collider. A touch that comes down on it starts a new path; one that is lifted on
/// it throws the path away.
class AmplifyScript : public Component {
public:
    static void Describe(Fields<AmplifyScript>& fields);

    bool canDraw = true;

    void EnableDrawing() { canDraw = true; }
    void DisableDrawing() { canDraw = false; }
    bool GetCanDraw() const { return canDraw; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<BeeScript> _bee;
};

}  // namespace game
