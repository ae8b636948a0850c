/// Shows, in its object's image, the key or gamepad button for an action on the device that was used last.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// A player who is using touch sees no picture.
class ButtonPrompt : public Component {
public:
    enum class Action { Enter, Cancel, Pause, EndPath, SwitchCharacter, StopSelection, Boost, Move };

    static void Describe(Fields<ButtonPrompt>& fields);

private:
    void OnLateUpdate() override;

    Action _action = Action::Enter;
};

}  // namespace game
