/// A line of text that the player types, while the control has the focus.
#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class TextField final : public Selectable {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return _text; }
    /// Tells the listeners, if that is a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(std::string text) { _text = std::move(text); }

    Event<const std::string&> OnValueChanged;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnSelect() override;
    void OnDeselect() override;
    /// Passing the mouse over a field does not start typing in it.
    void OnPointerEnter(const PointerEvent&) override {}
    void OnSubmit() override;

    std::string _text;
    Ref<Text> _label;
    Ref<Object> _placeholder;  ///< Shown while the field is empty and idle.
    Binding _submit;
};

}  // namespace engine
