/*
 * Checks device and settings once, at creation, and deactivates the object if either does not fit;
 * nothing here activates it again.
 */
#include "ui/blocks/ShowOnlyIf.h"

#include "engine/scene/Fields.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace game {

REGISTER_COMPONENT(ShowOnlyIf);

void ShowOnlyIf::Describe(Fields<ShowOnlyIf>& fields) {
    fields.Add("device", &ShowOnlyIf::_device).Add("settings", &ShowOnlyIf::_settings);
}

void ShowOnlyIf::OnCreate() {
    const auto isSet = [](const std::string& key) { return !platform::Settings::Get(key).empty(); };
    // For NotDesktop on a phone both sides are false, so they are equal and the device fits.
    const bool deviceFits = _device == Device::Any || (_device == Device::Desktop) == platform::Device::IsDesktop();
    const bool settingsFit = _settings.empty() || std::ranges::any_of(_settings, isSet);
    if (!deviceFits || !settingsFit) GetObject()->SetActive(false);
}

}  // namespace game
