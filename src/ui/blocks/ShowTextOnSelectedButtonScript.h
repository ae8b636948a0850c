/// Shows a button's label only while it is selected, and remembers which button that is.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {
class Text;
}

namespace game {

/// The first of these under a parent starts selected.
class ShowTextOnSelectedButtonScript : public Component, public PointerHandler, public FocusHandler {
public:
    static void Describe(Fields<ShowTextOnSelectedButtonScript>& fields);

    /// One for all screens. Null once that button is gone.
    static ShowTextOnSelectedButtonScript* GetSelected() { return selected; }
    static void SetSelected(ShowTextOnSelectedButtonScript* button) { selected = button; }

    void FadeInText() { FadeText(1.f, 0.5f); }
    void FadeOutText() { FadeText(0.f, 1.f); }
    void OnSelect() override;

private:
    void OnCreate() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void FadeText(float alpha, float duration);

    static inline Ref<ShowTextOnSelectedButtonScript> selected;

    Ref<Text> buttonText;
    bool alwaysShowText = false;
};

/// Lies behind a screen's buttons, so that a press that misses them does not lose the selection.
class PreventNullSelectedScript : public Component, public PointerHandler {
private:
    void OnPointerDown(const PointerEvent& event) override;
};

/// Calls an action when its object is selected.
class OnSelectEvent : public Component, public FocusHandler {
public:
    static void Describe(Fields<OnSelectEvent>& fields);

private:
    void OnSelect() override { _event(); }

    Binding _event;
};

}  // namespace game
