/// The heads-up display of a level: Play, pause, the ability buttons, and a line for warnings.
#pragma once

#include <optional>

#include "core/strings/qm_string.h"
#include "level/control/HeadsUpDisplay.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Animator;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class PlayingCanvasScript : public CanvasBase {
public:
    using UIElements = HeadsUpDisplay::UIElements;

    static void Describe(Fields<PlayingCanvasScript>& fields);

    /// Every press of Play, and whether it set the bees off. Shared by all displays, so that a subscription outlasts
    /// the display being closed and opened again around a pause.
    static inline Event<bool /*started*/> OnClickPlayButtonDel;

    void onClickPlay();
    void OnClickStop();
    /// Pauses the level and opens the settings drawer, unless input is blocked.
    void OnClickSettings();
    void OpenMobileSettings();
    void OnInfoDown();
    void OnInfoUp();

    /// Shows or hides one control.
    void SetAvailability(UIElements button, bool availability);
    Object* GetUiElements(UIElements button) const;
    void SetBoostersInteractivity(bool availability);

    /// Shows a warning until it is replaced. A negative size or width leaves that as it is.
    void DisplayText(const std::string& text, int fontSize = -1, float width = -1.f);
    /// Shows a warning that fades after `fadeOutDelay` seconds.
    void DisplayText(const std::string& text, float fadeOutDelay, int fontSize = -1, float width = -1.f,
                     std::optional<qm_string> stringId = {});
    /// A bee was hit. The display does not show it.
    void ShakeBar(float /*value*/) {}

    Canvas* GetCanvas() const;

    void OnInitialize() override { TakeMainCamera(); }
    bool IsOtherInputAllowed() const override { return true; }

    bool isPlayButtonInteractable = false;  ///< Play is on offer.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OfferPlay();
    void WithdrawPlay();
    void OpenWidescreenSettings();

    Ref<Object> playButtonGO, leftBoostGO, rightReverseGO, settingsButtonGO, infoButtonGO, costText;
    Ref<Object> stopButton;
    Ref<Animator> _playButtonAnimator, _playButtonEmphasisAnimator;
    Ref<Text> _alertText;
};

}  // namespace game
