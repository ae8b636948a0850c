/*
 * Keeps a control's focus, hover and press state, and shows it through the focus mark and the
 * body's scale. Pointer handlers record the state and may move the selection, which itself lives
 * in the `EventSystem`. The late update turns all this into looks. Clicks and submits both end in
 * `Activate`, and moves go to a linked control or, failing that, to one found by position on the
 * screen.
 */
#include "engine/ui/Selectable.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Selectable);

namespace {

constexpr float kHighlightedScale = 1.06f, kPressedScale = 0.93f;
constexpr float kScaleRate = 22.f;  ///< Per second.
/// How much worse a control's distance to the side is than its distance ahead.
constexpr float kSidewaysPenalty = 2.f;

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::Interactable)
        .Add("navigable", &Selectable::Navigable)
        .Add("up", &Selectable::Up)
        .Add("down", &Selectable::Down)
        .Add("left", &Selectable::Left)
        .Add("right", &Selectable::Right)
        .Add("focusMark", &Selectable::FocusMark)
        .Add("body", &Selectable::Body);
}

bool Selectable::IsInteractable() const {
    return Interactable && IsRunning() && CanvasGroup::AllowsInteraction(GetObject());
}

bool Selectable::CanTakeFocus() const {
    return Navigable && IsInteractable() && Canvas::Shows(GetObject());
}

bool Selectable::IsSelected() const {
    return EventSystem::Selected() == GetObject();
}

void Selectable::Select() {
    EventSystem::SetSelected(GetObject());
}

Selectable* Selectable::Neighbour(IVec2 direction) const {
    // Horizontal wins if both axes are set. A link that can't take the focus is passed over for a
    // search by position.
    Selectable* link = direction.x != 0 ? (direction.x > 0 ? Right : Left) : (direction.y > 0 ? Up : Down);
    return link && link->CanTakeFocus() ? link : NearestTowards(direction);
}

Selectable* Selectable::NearestTowards(Vec2 direction) const {
    const Component* scope = GetObject()->GetInParents<FocusScope>();
    if (!scope) scope = Canvas::Of(GetObject());
    if (!scope) return nullptr;

    const Vec2 from = EventSystem::ScreenPositionOf(GetObject());
    Selectable* nearest = nullptr;
    float lowestCost = std::numeric_limits<float>::max();
    for (Selectable* other : scope->GetObject()->GetAllInChildren<Selectable>()) {
        const Vec2 offset = EventSystem::ScreenPositionOf(other->GetObject()) - from;
        const float ahead = glm::dot(offset, direction);
        // Splits the offset into a part along the direction, which must have length 1, and a part
        // across it. Going right, a control at (100, 40) costs 180 and loses to one at (170, 0),
        // which costs 170.
        const float cost = ahead + kSidewaysPenalty * glm::length(offset - direction * ahead);
        // The first test drops this control itself, whose offset is 0, and those behind or level
        // with it.
        if (ahead < 1.f || cost >= lowestCost || !other->CanTakeFocus()) continue;
        nearest = other;
        lowestCost = cost;
    }
    return nearest;
}

void Selectable::OnCreate() {
    // `Slider` reads this rectangle without a check.
    RectTransform::Of(GetObject());
    if (FocusMark) FocusMark->SetActive(false);
}

void Selectable::OnLateUpdate() {
    const bool usable = IsInteractable();
    // A navigable control lights up by selection alone, since hovering selects it; hovering counts
    // directly just for the others.
    const bool highlighted =
        usable && (Navigable ? IsSelected() : _hovered) && Input::LastDevice() != InputDevice::Touch;
    if (FocusMark) FocusMark->SetActive(highlighted && Navigable);
    if (!Body) return;
    const bool pressed = usable && (_pressed || (IsSelected() && Input::Held("Enter")));
    const float scale = pressed ? kPressedScale : highlighted ? kHighlightedScale : 1.f;
    // The exponential is the share of the gap that remains, which makes the speed independent of
    // the frame rate. At 60 frames a second about 31% of the gap closes each frame.
    Body->SetLocalScale(Lerp(Vec3(scale), Body->LocalScale(), std::exp(-kScaleRate * Time::UnscaledDelta())));
}

void Selectable::OnDisable() {
    // Resets the looks at once too, so that the control doesn't come back swollen or pressed.
    _hovered = _pressed = false;
    if (FocusMark) FocusMark->SetActive(false);
    if (Body) Body->SetLocalScale(Vec3(1.f));
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    // While the player is typing, a mouse that merely passes over must not take the focus from the
    // text field. A press still does.
    if (CanTakeFocus() && !Input::IsTextEntryOn()) Select();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    _pressed = event.button == MouseButton::Left;
    if (CanTakeFocus()) Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
}

void Selectable::OnPointerClick(const PointerEvent& event) {
    // Asks less than `OnSubmit`: a control that isn't navigable can still be clicked.
    if (event.button == MouseButton::Left && IsInteractable()) Activate();
}

void Selectable::OnSubmit() {
    if (!CanTakeFocus()) return;
    Input::Consume("Enter");
    Activate();
}

void Selectable::OnMove(IVec2 direction) {
    // With no neighbour that way, the focus stays where it is.
    if (Selectable* next = Navigable ? Neighbour(direction) : nullptr) next->Select();
}

}  // namespace engine
