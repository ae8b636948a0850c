/*
 * Gathers hardware reports between frames and turns them into one steady state a frame. Reports of
 * buttons, fingers and text queue up in the button states, the touch tracker and `_next`. Advance
 * then makes `_next` current, steps the buttons and touches, and last of all derives the pointer
 * and the left button from the touches. The left mouse button is reported as a finger, so it takes
 * the same path as a touch.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr TouchTracker::SourceId kMouseFinger = -1;
constexpr float kStickDeadZone = 0.2f;
/// A worn stick never quite rests: it has to lean this far to count as the device in use.
constexpr float kStickInUse = 0.5f;
/// Likewise a mouse on a desk that was bumped, in pixels.
constexpr float kMouseInUse = 2.f;

}  // namespace

void Devices::ReportKey(Key key, bool down) {
    const auto index = static_cast<size_t>(key);
    if (index >= _keys.size()) return;
    _keys[index].Report(down);
    if (!down) return;
    // ButtonState ignores a repeat because nothing changed, so a repeat shows only through this
    // bit.
    _next.typed.set(index);
    _lastUsed = InputDevice::Keyboard;
}

void Devices::ReportMouseMove(Vec2 position) {
    // Measured from the pointer of the last Advance, so small moves add up within a frame but not
    // across frames.
    if (glm::distance(position, _pointerPosition) > kMouseInUse) _lastUsed = InputDevice::Mouse;
    _next.mouseMovedTo = position;
    _touches.Move(kMouseFinger, position);
}

void Devices::ReportMouseButton(MouseButton button, bool down, Vec2 position) {
    _lastUsed = InputDevice::Mouse;
    _next.mouseMovedTo = position;
    // The left button's own ButtonState gets no report here; FollowPrimaryTouch sets it from the
    // contact.
    if (button != MouseButton::Left) {
        _mouseButtons[static_cast<size_t>(button)].Report(down);
    } else if (down) {
        _touches.Press(kMouseFinger, position);
    } else {
        _touches.Lift(kMouseFinger, position);
    }
}

void Devices::ReportWheel(Vec2 notches) {
    _lastUsed = InputDevice::Mouse;
    _next.wheel += notches;
}

void Devices::ReportFingerDown(TouchTracker::SourceId finger, Vec2 position) {
    _lastUsed = InputDevice::Touch;
    _touches.Press(finger, position);
}

void Devices::ReportPadButton(PadButton button, bool down, InputDevice pad) {
    _padButtons[static_cast<size_t>(button)].Report(down);
    if (down) _lastUsed = pad;
}

void Devices::ReportPadAxis(PadAxis axis, float value, InputDevice pad) {
    _padAxes[static_cast<size_t>(axis)] = value;
    if (std::abs(value) > kStickInUse) _lastUsed = pad;
}

void Devices::ReleasePad() {
    for (ButtonState& button : _padButtons) button.Report(false);
    _padAxes = {};
}

void Devices::ReleaseAll() {
    for (ButtonState& key : _keys) key.Report(false);
    for (ButtonState& button : _mouseButtons) button.Report(false);
    ReleasePad();
    // This is what lets go of the left button: its touch shows as Canceled, and FollowPrimaryTouch
    // then drops it.
    _touches.CancelAll();
}

void Devices::Advance() {
    _current = std::exchange(_next, {});
    for (ButtonState& key : _keys) key.Advance();
    for (ButtonState& button : _padButtons) button.Advance();
    for (MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        _mouseButtons[static_cast<size_t>(button)].Advance();
    }
    _touches.Advance();
    FollowPrimaryTouch();
}

/// The left button and the pointer follow a touch, so that they and the touches can never disagree.
void Devices::FollowPrimaryTouch() {
    const auto touches = _touches.Touches();
    // Only a touch that begins at the head of the list takes the button. When the first of two
    // fingers lifts, the second does not inherit it, being past its Began phase.
    if (!_primaryFinger && !touches.empty() && touches.front().phase == TouchPhase::Began) {
        _primaryFinger = touches.front().fingerId;
    }
    const auto primary = std::ranges::find(touches, _primaryFinger.value_or(-1), &Touch::fingerId);
    if (primary != touches.end()) {
        _pointerPosition = primary->position;
        // Resetting before Show makes the button read as released in the very frame in which the
        // touch ends.
        if (primary->IsOver()) _primaryFinger.reset();
    } else if (_current.mouseMovedTo) {
        _pointerPosition = *_current.mouseMovedTo;
    }
    _mouseButtons[static_cast<size_t>(MouseButton::Left)].Show(_primaryFinger.has_value());
}

float Devices::operator[](PadAxis axis) const {
    const auto index = static_cast<size_t>(axis);
    // The axes lie in x, y pairs, so RightY, 3, finds its x at 2. A stick at (0.36, 0.48) leans
    // 0.6, which becomes (0.6 - 0.2) / 0.8 = 0.5, and reads (0.3, 0.4).
    const size_t x = index - index % 2;
    const Vec2 stick{_padAxes[x], _padAxes[x + 1]};
    // A round dead zone keeps the stick's direction true, which matters when it is a pen.
    const Vec2 live = Normalized(stick) * InverseLerp(kStickDeadZone, 1.f, glm::length(stick));
    return index == x ? live.x : live.y;
}

bool Devices::AnyPressed() const {
    const auto any = [](const auto& buttons) { return std::ranges::any_of(buttons, &ButtonState::Pressed); };
    return any(_keys) || any(_mouseButtons) || any(_padButtons);
}

}  // namespace engine
