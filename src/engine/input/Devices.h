/// The state of the keyboard, the pointer and the gamepad: hardware reports go in, one steady frame comes out.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>

#include "engine/input/ButtonState.h"
#include "engine/input/Controls.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class Devices {
public:
    // Reports, which show from the next Advance on. Positions are pixels from the lower left corner.

    /// Reporting a key down again while it is down is a repeat.
    void ReportKey(Key key, bool down);
    void ReportText(std::string_view text) { _next.text += text; }
    void ReportMouseMove(Vec2 position);
    void ReportMouseButton(MouseButton button, bool down, Vec2 position);
    void ReportWheel(Vec2 notches);
    void ReportFingerDown(TouchTracker::SourceId finger, Vec2 position);
    void ReportFingerMove(TouchTracker::SourceId finger, Vec2 position) { _touches.Move(finger, position); }
    void ReportFingerUp(TouchTracker::SourceId finger, Vec2 position) { _touches.Lift(finger, position); }
    void ReportPadButton(PadButton button, bool down, InputDevice pad = InputDevice::Gamepad);
    void ReportPadAxis(PadAxis axis, float value, InputDevice pad = InputDevice::Gamepad);

    /// Lets go of the gamepad's buttons and sticks, as when it is unplugged.
    void ReleasePad();
    /// Lets go of everything and cancels every touch, as when the window loses the focus.
    void ReleaseAll();

    /// Starts a frame.
    void Advance();

    const ButtonState& operator[](Key key) const { return _keys[static_cast<size_t>(key)]; }
    const ButtonState& operator[](MouseButton button) const { return _mouseButtons[static_cast<size_t>(button)]; }
    const ButtonState& operator[](PadButton button) const { return _padButtons[static_cast<size_t>(button)]; }
    /// With the stick's dead zone taken out.
    float operator[](PadAxis axis) const;

    std::span<const Touch> Touches() const { return _touches.Touches(); }
    Vec2 PointerPosition() const { return _pointerPosition; }
    Vec2 Wheel() const { return _current.wheel; }
    std::string_view Text() const { return _current.text; }
    bool Typed(Key key) const { return _current.typed[static_cast<size_t>(key)]; }
    bool AnyPressed() const;
    InputDevice LastUsed() const { return _lastUsed; }

    bool textEntry = false;

private:
    template <class Control, class Value>
    using PerControl = std::array<Value, static_cast<size_t>(Control::Count)>;

    /// What adds up over a frame and is then forgotten.
    struct Transients {
        Vec2 wheel{0.f};
        std::string text;
        std::bitset<static_cast<size_t>(Key::Count)> typed;
        std::optional<Vec2> mouseMovedTo;
    };

    void FollowPrimaryTouch();

    PerControl<Key, ButtonState> _keys;
    PerControl<MouseButton, ButtonState> _mouseButtons;
    PerControl<PadButton, ButtonState> _padButtons;
    PerControl<PadAxis, float> _padAxes{};
    TouchTracker _touches;
    Transients _current, _next;
    std::optional<int> _primaryFinger;  ///< The touch that holds the left button down.
    Vec2 _pointerPosition{0.f};
    InputDevice _lastUsed = InputDevice::None;
};

}  // namespace engine
