/// The physical controls: keys, mouse buttons, and a gamepad's buttons and axes.
#pragma once

namespace engine {

/// A key by its place on the keyboard, whatever the layout prints on it. The values are USB usage ids.
// clang-format off
enum class Key {
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Home = 74, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt,
    RightControl = 228, RightShift, RightAlt,
    Count = 256
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

/// Named as on an Xbox pad: A is the lower face button. A trigger counts as a button once it is half pulled.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    LeftTrigger,
    RightTrigger,
    Count
};

/// From -1 to 1; right and up are positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

enum class InputDevice { None, Keyboard, Mouse, Touch, Gamepad, PlayStationPad };

}  // namespace engine
