/*
 * Scrolls by setting the content's anchored y, always through `ScrollBy`, which keeps it between 0
 * and `Range`. Dragging moves the content at once and records a velocity, which the late update
 * plays out as a fling once the drag ends. The same update then brings the focus into view and
 * places the thumb, so both see the latest position.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 70.f;  ///< Layout units a notch.
constexpr float kFriction = 5.f;    ///< Per second.
constexpr float kHeldFriction = 30.f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::Content)
        .Add("followsFocus", &ScrollView::FollowsFocus)
        .Add("thumb", &ScrollView::_thumb);
}

void ScrollView::ScrollBy(float distance) {
    if (!Content) return;
    const Vec2 at = Content->AnchoredPosition();
    Content->SetAnchoredPosition({at.x, std::clamp(at.y + distance, 0.f, Range())});
}

float ScrollView::Range() const {
    // At least 0, so that content shorter than the window stays put. Callers check `Content`
    // first.
    return std::max(Content->Size().y - Get<Mask>()->Window().Size().y, 0.f);
}

void ScrollView::OnCreate() {
    // `Range` and `RevealFocus` read the mask's window without a check.
    GetObject()->GetOrAdd<Mask>();
    if (!Content && GetObject()->ChildCount() > 0) Content = RectTransform::Of(GetObject()->Child(0));
}

void ScrollView::OnLateUpdate() {
    if (!Content) return;
    // A step of 0 still clamps, which matters when the content has shrunk.
    ScrollBy(_dragging ? 0.f : _velocity * Time::UnscaledDelta());
    // Holding still wears the velocity down quickly: 0.1 seconds leaves about 5% of it, so a pause
    // before release gives hardly any fling.
    _velocity *= std::exp(-(_dragging ? kHeldFriction : kFriction) * Time::UnscaledDelta());
    if (FollowsFocus) RevealFocus();

    if (!_thumb) return;
    const float height = std::max(Content->Size().y, 1.f), scrolled = Content->AnchoredPosition().y;
    _thumb->GetObject()->SetActive(Range() > 0.f);
    // With content 1000 high, a window of 400 and 150 scrolled, the anchors are 0.45 and 0.85.
    _thumb->SetAnchorMin({_thumb->AnchorMin().x, (Range() - scrolled) / height});
    _thumb->SetAnchorMax({_thumb->AnchorMax().x, 1.f - scrolled / height});
}

void ScrollView::RevealFocus() {
    Object* selected = EventSystem::Selected();
    const bool pointing = Input::LastDevice() == InputDevice::Mouse || Input::LastDevice() == InputDevice::Touch;
    // Otherwise a player scrolling by pointer would have the content pulled back to the selected
    // control.
    if (pointing || !selected || !selected->IsUnder(Content->GetObject())) return;

    const auto corners = RectTransform::Of(selected)->WorldCorners();
    const Rect window = Get<Mask>()->Window();
    const float below = window.min.y - GetTransform()->ToLocal(corners[0]).y;
    const float above = GetTransform()->ToLocal(corners[1]).y - window.max.y;
    // A control reaching 60 below the window scrolls the content up by 60.
    ScrollBy(std::max(below, 0.f) - std::max(above, 0.f));
}

void ScrollView::OnDisable() {
    // Keeps an old drag or fling from resuming when the view is enabled again.
    _dragging = false;
    _velocity = 0.f;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance = Canvas::ScreenToLocal(GetObject(), event.position).y -
                           Canvas::ScreenToLocal(GetObject(), event.position - event.delta).y;
    ScrollBy(distance);
    if (Time::UnscaledDelta() > 0.f) _velocity = distance / Time::UnscaledDelta();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(Vec2 notches) {
    _velocity = 0.f;
    ScrollBy(-notches.y * kWheelStep);
}

}  // namespace engine
