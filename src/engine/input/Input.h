/// What the player's hands are doing in the current frame. Positions are pixels from the lower left corner.
///
/// The left mouse button is also a touch, and the first finger is also the left mouse button, so code may read
/// whichever suits it. A press and its release never share a frame, and neither is ever lost.
#pragma once

#include <span>
#include <string_view>

#include "engine/input/Controls.h"
#include "engine/input/Touch.h"

namespace engine::Input {

// Named actions and axes, bound in resources/input.json. An unknown name throws.

bool Pressed(std::string_view action);
bool Held(std::string_view action);
bool Released(std::string_view action);
/// From -1 to 1, and exactly 0 at rest.
float Axis(std::string_view axis);
/// Hides this frame's press of an action from whoever asks later, so that one press closes only one screen.
void Consume(std::string_view action);

// The pointer.

/// In the order in which they came down. A touch is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();
Vec2 MousePosition();
bool MousePressed(MouseButton button = MouseButton::Left);
bool MouseHeld(MouseButton button = MouseButton::Left);
bool MouseReleased(MouseButton button = MouseButton::Left);
/// Notches turned in this frame; right and away from the player are positive.
Vec2 MouseWheel();

// The keyboard.

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
/// Pressed in this frame, or repeating because it is held down: for editing text.
bool KeyTyped(Key key);
/// Whether any key, mouse button or gamepad button went down in this frame.
bool AnyPressed();

/// While on, typing arrives in TypedText, and the keys that write or delete text stop driving actions.
void SetTextEntry(bool on);
bool IsTextEntryOn();
/// The UTF-8 text typed in this frame.
std::string_view TypedText();

/// The device used most recently; None until the player touches anything.
InputDevice LastDevice();

}  // namespace engine::Input
