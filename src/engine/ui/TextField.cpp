/*
 * Edits a string while the field is selected and interactable, polling the typed text at each
 * update. `_text` is the truth; the label merely shows it, with a cursor added. Selection switches
 * the input's text entry on and off.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {

REGISTER_COMPONENT(TextField, Selectable);

namespace {

std::string WithoutLastCharacter(std::string text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", C3 A9, the
    // loop removes A9 and the line after it C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields.Add("text", &TextField::_text)
        .Add("label", &TextField::_label)
        .Add("placeholder", &TextField::_placeholder)
        .Add("submit", &TextField::_submit);
}

void TextField::SetText(const std::string& text) {
    // Silent when nothing changed, so `OnUpdate` can call it every time.
    if (std::exchange(_text, text) != text) OnValueChanged(text);
}

void TextField::OnUpdate() {
    const bool editing = IsSelected() && IsInteractable();
    if (editing) {
        const std::string typed = _text + std::string(Input::TypedText());
        // Backspace comes after the typed text: "ab" with "c" typed in the same frame stays "ab".
        SetText(Input::KeyTyped(Key::Backspace) ? WithoutLastCharacter(typed) : typed);
    }
    if (_placeholder) _placeholder->SetActive(_text.empty() && !editing);
    if (!_label) return;
    // Shows tags that the player types as plain characters.
    _label->Style.tags = false;
    _label->SetText(editing ? _text + "|" : _text);
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    // `SendToHandlers` skips components that aren't running, so a later deselection might not
    // arrive, leaving text entry on.
    if (IsSelected()) OnDeselect();
}

void TextField::OnSelect() {
    Input::SetTextEntry(true);
}

void TextField::OnDeselect() {
    Input::SetTextEntry(false);
}

void TextField::OnSubmit() {
    if (IsInteractable()) _submit({_text});
}

}  // namespace engine
