/*
 * Drains a crystal image as the cost of the drawn path nears a limit that OnStart reads from the
 * level, and turns its outline red when nothing is left. Both images start transparent and appear
 * through Show, which like Hide fades them together. Without an EfficiencyCrystal the fill and
 * outline colour stay as they are.
 */
#include "ui/hud/EfficiencyCanvasScript.h"

#include "core/constants/Tags.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "level/control/GameControl.h"
#include "level/goals/EfficiencyCrystal.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(EfficiencyCanvasScript);

namespace {

constexpr float kFade = 0.5f;  ///< Seconds.
constexpr Color kWarningColour{1.f, 0.f, 0.f, 1.f};

}  // namespace

void EfficiencyCanvasScript::Describe(Fields<EfficiencyCanvasScript>& fields) {
    fields.Add("_crystalFillImage", &EfficiencyCanvasScript::_crystalFillImage)
        .Add("_crystalOutlineImage", &EfficiencyCanvasScript::_crystalOutlineImage)
        .Action("Show", &EfficiencyCanvasScript::Show)
        .Action("Hide", &EfficiencyCanvasScript::Hide);
}

void EfficiencyCanvasScript::OnStart() {
    _crystalFillImage->SetAlpha(0.f);
    _crystalOutlineImage->SetAlpha(0.f);
    if (auto control = GameControl::Instance()) {
        // At least 1, because OnUpdate divides by it.
        _maxBlancAmount = static_cast<float>(std::max(control->GetStarPoints(1, Tags::BLUE), 1));
    }
    // A scene places this screen, and the efficiency crystal closes it by its key.
    if (auto display = UIDisplayScript::Instance(); display && Get<CanvasBase>()) {
        display->AddExistingCanvas(Get<CanvasBase>());
    }
}

void EfficiencyCanvasScript::OnUpdate() {
    const auto crystal = EfficiencyCrystal::Instance();
    if (!crystal) return;
    // With a limit of 200, a cost of 50 fills 0.75 of the crystal; a cost of 250 would give -0.25
    // and is held at 0.
    _crystalFillImage->FillAmount = std::max((_maxBlancAmount - crystal->PathCost) / _maxBlancAmount, 0.f);

    const bool empty = _crystalFillImage->FillAmount <= 0.f;
    // Goes on only in the frame where the state flips, or the tint would start afresh in each
    // frame.
    if (std::exchange(_isWarningOn, empty) == empty) return;
    _warningColourTween.Complete();
    _warningColourTween = Tweens::Tint(_crystalOutlineImage, empty ? kWarningColour : Color::White(), kFade);
}

void EfficiencyCanvasScript::FadeTo(float alpha) {
    _fadeSequence.Complete();
    _fadeSequence = Tweens::Sequence(this)
                        .Append(Tweens::Fade(_crystalFillImage, alpha, kFade))
                        .Join(Tweens::Fade(_crystalOutlineImage, alpha, kFade));
}

}  // namespace game
