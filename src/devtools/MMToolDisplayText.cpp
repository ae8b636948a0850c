/*
 * Puts the map tool's messages into text objects assigned through the described fields. Short
 * messages share one routine that shows them at full strength and fades them out, while the help
 * and status texts stay until changed. Every reference is checked before use, so a scene may leave
 * some unassigned.
 */
#include "devtools/MMToolDisplayText.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 1.f;
constexpr float kSavePauseSeconds = 1.f;
constexpr Color kMessageColour = Color::FromHex(0xffcb3d);  ///< The accent.
constexpr Color kFailureColour = Color::FromHex(0xff6b6b);

void Flash(Text* text, const std::string& words, Color colour, float pause) {
    if (!text) return;
    // Ends a fade still running from the last message before the new colour is set; otherwise it
    // would go on dimming the new words.
    Tweens::Complete(text);
    text->SetText(words);
    text->SetColor(colour);
    Tweens::Fade(text, 0.f, kFadeSeconds).SetDelay(pause);
}

}  // namespace

REGISTER_COMPONENT(MMToolDisplayText);

void MMToolDisplayText::Describe(Fields<MMToolDisplayText>& fields) {
    fields.Add("_toolText", &MMToolDisplayText::_toolText)
        .Add("_saveText", &MMToolDisplayText::_saveText)
        .Add("_helpText", &MMToolDisplayText::_helpText)
        .Add("_helpTextPanel", &MMToolDisplayText::_helpTextPanel)
        .Add("_statusText", &MMToolDisplayText::_statusText)
        .Action("ToggleHelpText", &MMToolDisplayText::ToggleHelpText);
}

void MMToolDisplayText::OnStart() {
    if (_helpTextPanel) _helpTextPanel->SetActive(_isHelpOn);
    for (Text* text : {_toolText.Get(), _saveText.Get()}) {
        // Only the alpha is cleared, so that placeholder words are not seen before the first
        // flash.
        if (text) text->SetColor(text->GetColor().WithAlpha(0.f));
    }
}

void MMToolDisplayText::FlashText(const std::string& text) {
    Flash(_toolText.Get(), text, Color::White(), 0.f);
}

void MMToolDisplayText::FlashSaveText(const std::string& text, bool isFailure) {
    Flash(_saveText.Get(), text, isFailure ? kFailureColour : kMessageColour,
          isFailure ? 2.f * kSavePauseSeconds : kSavePauseSeconds);
}

void MMToolDisplayText::SetHelpText(const std::string& text) {
    if (_helpText) _helpText->SetText(text);
}

void MMToolDisplayText::ToggleHelpText() {
    // The flag turns even without a panel, so IsHelpOn stays in step with the calls.
    _isHelpOn = !_isHelpOn;
    if (_helpTextPanel) _helpTextPanel->SetActive(_isHelpOn);
}

void MMToolDisplayText::ArrangePanels(bool upright, Object* colourPicker) {
    // Canvas units: the window's shorter side is 1080 of them.
    static constexpr float kEdge = 40.f, kUprightEdge = 20.f, kAboveStatus = 110.f;
    const auto place = [upright](Object* panel, float side) {
        auto* rect = panel ? panel->Get<RectTransform>() : nullptr;
        if (!rect) return;
        // Anchor and pivot are the same point, so the position below is simply the gap to that
        // edge. In a wide window the picker gets (40, 0) from the left middle and the help panel
        // (-40, 0) from the right middle; upright, they get (20, 110) and (-20, 110) from the
        // bottom corners.
        const Vec2 anchor = upright ? Vec2(side, 0.f) : Vec2(side, 0.5f);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        const float edge = upright ? kUprightEdge : kEdge;
        rect->SetAnchoredPosition({side == 0.f ? edge : -edge, upright ? kAboveStatus : 0.f});
    };
    place(colourPicker, 0.f);
    place(_helpTextPanel, 1.f);
}

void MMToolDisplayText::SetStatusText(const std::string& text) {
    // Unchanged text stops here, so repeated calls add no lines to the log.
    if (!_statusText || _statusText->GetText() == text) return;
    _statusText->SetText(text);
    Log::Info("[MM] {}", text);
}

}  // namespace game
