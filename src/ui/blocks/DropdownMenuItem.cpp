/*
 * Keeps an entry's colour, toggle and place in the list in step with the focus. Each frame
 * OnUpdate notes whether the axes or the mouse moved last, and OnSelected reads that note to
 * decide whether the list may scroll. ScrollIntoView then moves the parent list, not the entry.
 */
#include "ui/blocks/DropdownMenuItem.h"

#include "core/tools/ColourTools.h"
#include "core/tools/UIEventSyncExtensions.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/blocks/BetterDropdown.h"
#include "ui/blocks/ShowTextOnSelectedButtonScript.h"

namespace game {

REGISTER_COMPONENT(DropdownMenuItem);

namespace {

constexpr float kTint = 0.2f;  ///< Seconds.
constexpr float kPitch = 70.f;
/// A list's mask shows two entries more than its rectangle holds.
constexpr float kOverhang = 2 * kPitch;

}  // namespace

void DropdownMenuItem::Describe(Fields<DropdownMenuItem>& fields) {
    fields.Add("_text", &DropdownMenuItem::_text)
        .Add("_toggle", &DropdownMenuItem::_toggle)
        .Add("_outline", &DropdownMenuItem::_outline)
        .Action("OnSelected", [](DropdownMenuItem& item) { item.OnSelected(true); });
}

void DropdownMenuItem::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void DropdownMenuItem::Highlight() {
    TintTo(ColourTools::orangeColor);
}

void DropdownMenuItem::UnHighlight() {
    TintTo(Color::White());
}

void DropdownMenuItem::TintTo(Color colour) {
    for (Graphic* graphic : std::array<Graphic*, 2>{_outline, _text}) {
        if (!graphic) continue;
        // Ends the tint still running, so that a quick change of focus does not leave two tweens
        // pulling one graphic towards different colours.
        Tweens::Kill(graphic);
        Tweens::Tint(graphic, colour, kTint);
    }
}

void DropdownMenuItem::SetToggle(bool isOn) {
    if (!_toggle) return UnHighlight();
    UIEventSyncExtensions::SetValue(_toggle, isOn);
    Highlight();
}

void DropdownMenuItem::OnUpdate() {
    constexpr float kLeastTilt = 0.005f, kLeastMove = 2.f;
    const Vec2 mouse = Input::MousePosition();
    // The axes win over a mouse that moves in the same frame. When neither passes its threshold,
    // the flag keeps its last value.
    if (std::abs(Input::Axis("Horizontal")) > kLeastTilt || std::abs(Input::Axis("Vertical")) > kLeastTilt) {
        _usingButtonNav = true;
    } else if (glm::distance(mouse, _prevMousePos) > kLeastMove) {
        _usingButtonNav = false;
    }
    _prevMousePos = mouse;
}

void DropdownMenuItem::OnSelected(bool value, bool force) {
    auto* focusScript = _toggle ? _toggle->Get<ShowTextOnSelectedButtonScript>() : nullptr;
    if (value && focusScript) ShowTextOnSelectedButtonScript::SetSelected(focusScript);
    if (Dropdown && (force || (value && _usingButtonNav))) ScrollIntoView();
}

void DropdownMenuItem::ScrollIntoView() const {
    const RectTransform* entry = RectTransform::Of(GetObject());
    RectTransform* list = RectTransform::Of(GetObject()->Parent());
    // Anchored y falls towards the bottom of the list, so its negative grows with depth.
    const float depth = -entry->AnchoredPosition().y, height = entry->Size().y;
    const float viewHeight = RectTransform::Of(Dropdown->GetObject())->Size().y;
    Vec2 scroll = list->AnchoredPosition();

    // With a view of 280, entries 70 high and no scroll, an entry at depth 455 is past 420. It
    // asks for 455 - 70 = 385, but a list of 10 children ends at 700 - 420 = 280.
    if (viewHeight + scroll.y + 2 * height < depth) {
        const float end = static_cast<float>(list->GetObject()->ChildCount()) * kPitch - (viewHeight + kOverhang);
        scroll.y = std::min(depth - height, end);
    } else if (scroll.y + height / 2 > depth) {
        scroll.y = depth - height;
    }
    list->SetAnchoredPosition(scroll);
}

}  // namespace game
