/// The strip of button hints under the map, for the keyboard or gamepad in use. Phones have none.
#pragma once

#include "core/constants/Constants.h"
#include "levelselect/OnePerScene.h"
#include "ui/canvas/CanvasBase.h"

namespace game {

class WidescreenMainMenuPromptCanvas : public OnePerScene<WidescreenMainMenuPromptCanvas, CanvasBase> {
public:
    static void Describe(Fields<WidescreenMainMenuPromptCanvas>& fields);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void UpdatePrompts();
    bool IsOtherInputAllowed() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override { UpdatePrompts(); }
    void OnUpdate() override;
    void HandleInput();
    void SetShown(bool shown);

    Ref<Object> _keyboardPrompts, _controllerPromptsXbox, _controllerPromptsPs;
    Ref<Object> _menuLabel, _backLabel;  ///< What "Pause" does on the map, and on the story strip.
    Constants::PromptsTypes _promptsType = Constants::PromptsTypes::KEYBOARD;
    bool _isShown = false;
};

}  // namespace game
