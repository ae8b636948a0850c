/// Named actions and axes, and the controls that drive them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/input/Devices.h"

namespace engine {

class ActionMap {
public:
    ActionMap() = default;
    /// From a table shaped like resources/input.json. Throws on a control or action that it does not know.
    explicit ActionMap(const Json& table);

    /// Starts a frame, after the devices have started theirs.
    void Advance(const Devices& devices);

    /// These two throw on a name that is not bound.
    ButtonState& Action(std::string_view name);
    float Axis(std::string_view name) const;

private:
    struct ActionBinding {
        std::vector<Key> keys;
        std::vector<MouseButton> mouseButtons;
        std::vector<PadButton> padButtons;
        ButtonState state;

        bool IsHeld(const Devices& devices) const;
    };

    /// A stick, or a pair of actions while the stick rests.
    struct AxisBinding {
        std::string negative, positive;
        PadAxis stick = PadAxis::LeftX;
        float value = 0.f;
    };

    std::map<std::string, ActionBinding, std::less<>> _actions;
    std::map<std::string, AxisBinding, std::less<>> _axes;
};

}  // namespace engine
