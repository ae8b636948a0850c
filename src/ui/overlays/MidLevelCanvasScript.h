/// The level-won overlay: covers the pan to a stage's next level, counts the score up, and waits for a tap.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Transition;

/// A tap during the show skips it, and a tap after it ends the overlay.
class MidLevelCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<MidLevelCanvasScript>& fields);

    void StartCanvas(int totalBlanc);
    /// Runs the end callback, fades out and closes.
    void EndCanvas(float duration = 1.5f);
    void HideAll();
    void SetBackgroundColour(Color newColour, float duration);
    void SetEndCallback(std::function<void()> action) { _endAction = std::move(action); }
    void SetTransition(std::shared_ptr<Transition> transition) { _activeTransition = std::move(transition); }

    bool IsOtherInputAllowed() const override { return false; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Tap();
    void SkipShow();

    Ref<Text> _totalBlancText, _tapText, _resetLevelText;
    Ref<Image> _background, _resetLevelButton, _tapFocus;
    bool _skipTapped = false;  ///< The show is over, so the next tap goes on.
    bool _proceedTapped = false;
    Sequence _showSequence;
    std::function<void()> _endAction;
    std::shared_ptr<Transition> _activeTransition;
};

}  // namespace game
