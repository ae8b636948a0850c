/// The key and gamepad prompts of the widescreen heads-up display, which follow the device and the state of play.
#pragma once

#include "core/constants/Constants.h"
#include "ui/canvas/CanvasBase.h"

namespace game {

class InitTMP;

/// Shares its object with a `PlayingCanvasScript`.
class WidescreenPlayingCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<WidescreenPlayingCanvasScript>& fields);

    /// Fades the display out, although the game is paused, and closes it.
    void Close();

    bool IsOtherInputAllowed() const override { return true; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowPrompts(Constants::PromptsTypes type);
    void UpdateTexts();
    void ShowBoostKey(bool boost);

    Ref<Object> controllerPrompts, keyboardPrompts, controllerPromptsPs;
    Ref<Object> _legend;  ///< Holds the prompts and their texts.
    Ref<InitTMP> _endPathText, _erasePathText;
    Constants::PromptsTypes promptsType = Constants::PromptsTypes::KEYBOARD;
    bool _previousReadyToMoveState = false;
    bool _previousCanBoost = false;
    bool _previousAnyBeeReady = false;
};

}  // namespace game
