/*
 * Shows the picture of the key or pad button for one action, chosen afresh each frame so that it
 * follows a change of device.
 */
#include "ui/blocks/ButtonPrompt.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(ButtonPrompt);

namespace {

/// By action, then by style of prompt.
constexpr const char* kPictures[][3] = {
    {"KeyEnter", "PadA", "PadCross"},  {"KeyEscape", "PadB", "PadCircle"},    {"KeyEscape", "PadStart", "PadStart"},
    {"KeySpace", "PadX", "PadSquare"}, {"KeyTab", "PadY", "PadTriangle"},     {"KeyBackspace", "PadB", "PadCircle"},
    {"KeyShift", "PadRT", "PadR2"},    {"KeyArrows", "PadStick", "PadStick"},
};

}  // namespace

void ButtonPrompt::Describe(Fields<ButtonPrompt>& fields) {
    fields.Add("action", &ButtonPrompt::_action);
}

void ButtonPrompt::OnLateUpdate() {
    GeneralTools::HandleControllerPress(SaveManager::GetButtonPromptsType());
    // Keeps the column within the table's three: -1 gives 0, and 5 gives 2.
    const int style = std::clamp(static_cast<int>(SaveManager::GetButtonPromptsType()), 0, 2);
    // The action's value is the row, so the table must keep that order. Row 3 with style 1 gives
    // "PadX".
    const std::string path = std::string("Textures/UI/Prompts/") + kPictures[static_cast<int>(_action)][style];

    auto* image = Get<Image>();
    // Loads only when the path has changed, not every frame.
    if (!image->GetSprite() || image->GetSprite()->path != path) image->SetSprite(Sprite::Load(path));
    // Only the image is disabled, so this method keeps running and can show it again after touch.
    image->SetEnabled(Input::LastDevice() != InputDevice::Touch);
}

}  // namespace game
