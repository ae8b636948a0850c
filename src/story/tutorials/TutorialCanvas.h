/// The screen that shows a tutorial step's words on a card, which keeps clear of what the step talks about.
#pragma once

#include "core/strings/qm_string.h"
#include "engine/input/Controls.h"
#include "engine/tween/Tween.h"
#include "story/tutorials/FocusLift.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// It stays open for the rest of its scene; only its canvas is switched on and off.
class TutorialCanvas : public CanvasBase {
public:
    static void Describe(Fields<TutorialCanvas>& fields);

    Text* TutorialText() const { return _tutorialText; }
    Text* NextText() const { return _nextText; }

    /// From `Open` until shortly after `Close`, other input is blocked.
    void Open();
    void Close();
    bool IsOtherInputAllowed() const override;

    /// `waitsForTap` shows the prompt under the words.
    void SetStep(std::string prepend, qm_string text, bool waitsForTap, FocusLift focus);
    /// Nudges the card, by as much as a text with these margins would shift.
    void SetMargins(float left, float top, float right) { _nudge = Vec2(left - right, -top) / 2.f; }
    Tween FadeIn(float duration);
    Tween FadeOut(float duration);
    void EmphasiseNext();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void Word();
    void FitCard();
    /// Where the card may stand, the best first, from the middle of the canvas.
    std::vector<Vec2> Places() const;
    float Covered(Vec2 place, const std::vector<Rect>& screenAreas) const;
    Vec2 ChoosePlace();

    Ref<Canvas> _canvas;
    Ref<RectTransform> _card;
    Ref<Text> _tutorialText, _nextText;
    Sequence _nextEmphasiseSequence;
    Tween _closing;

    std::string _prepend;
    qm_string _text = qm_string::NullString;
    FocusLift _focus;
    InputDevice _wordedFor = InputDevice::None;
    Vec2 _nudge{0.f};
    size_t _placeIndex = 0;
};

}  // namespace game
