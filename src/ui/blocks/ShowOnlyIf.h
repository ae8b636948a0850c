/// Hides a control that would be of no use on this device, or with these settings.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class ShowOnlyIf : public Component {
public:
    enum class Device { Any, Desktop, NotDesktop };

    static void Describe(Fields<ShowOnlyIf>& fields);

private:
    void OnCreate() override;

    Device _device = Device::Any;
    std::vector<std::string> _settings;  ///< One of these keys must have a value, if any are listed.
};

}  // namespace game
