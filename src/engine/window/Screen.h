/// The picture's size and the window around it. With no window, as in unit tests, a 1280 x 720 one is imagined.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Resolution {
    int width = 0, height = 0;  ///< Pixels.
    int refreshRate = 0;        ///< Hertz; 0 for whatever the display has now.

    IVec2 Size() const { return {width, height}; }
    /// Such as "1920 x 1080 @ 60Hz".
    std::string ToString() const;
    bool operator==(const Resolution&) const = default;
};

namespace Screen {

/// In pixels, so more than the window's size in points on a high-density display. Never zero.
IVec2 Size();
int Width();
int Height();
/// Width over height.
float Aspect();
/// Pixels to an inch; 0 when the display does not say.
float Dpi();

bool IsFullScreen();
/// Keeps the size that the window had, for the way back.
void SetFullScreen(bool fullScreen);
/// A request: the desktop has the last word, and may take a few frames over it.
void SetResolution(Resolution resolution, bool fullScreen);
/// The mode of the display that the window is on.
Resolution CurrentResolution();
/// The modes of that display, smallest first.
std::vector<Resolution> Resolutions();

/// The mouse pointer. A hidden one comes back by itself when the mouse moves.
void SetCursorVisible(bool visible);
bool IsCursorVisible();

/// Frames a second at most; 0, the default, follows the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Screen
}  // namespace engine
