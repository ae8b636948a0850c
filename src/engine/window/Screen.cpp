/*
 * Forwards the Screen functions to whichever Display is current at the time of the call, so
 * nothing is cached here and a new Display takes effect at once. Dpi is the exception: it asks SDL
 * directly.
 */
#include "engine/window/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/window/Display.h"

namespace engine {

std::string Resolution::ToString() const {
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

IVec2 Screen::Size() {
    return Display::Current().PixelSize();
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

float Screen::Dpi() {
    float diagonal = 0.f;
    // SDL returns 0 for success. The question is about the first display, whichever one the window
    // is on, and any failure gives 0.
    return SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0.f;
}

float Screen::Aspect() {
    // Both sides are cast first, as whole numbers would make 1280 / 720 come out as 1 instead of
    // about 1.78.
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

bool Screen::IsFullScreen() {
    return Display::Current().IsFullScreen();
}

void Screen::SetFullScreen(bool fullScreen) {
    Display::Current().SetFullScreen(fullScreen);
}

void Screen::SetResolution(Resolution resolution, bool fullScreen) {
    Display::Current().SetResolution(resolution, fullScreen);
}

Resolution Screen::CurrentResolution() {
    return Display::Current().CurrentResolution();
}

std::vector<Resolution> Screen::Resolutions() {
    return Display::Current().Resolutions();
}

void Screen::SetCursorVisible(bool visible) {
    Display::Current().SetCursorVisible(visible);
}

bool Screen::IsCursorVisible() {
    return Display::Current().IsCursorVisible();
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    // Stored on the current Display, so the setting goes away with it and a new Display starts
    // again at 0.
    Display::Current().targetFrameRate = framesPerSecond;
}

int Screen::TargetFrameRate() {
    return Display::Current().targetFrameRate;
}

}  // namespace engine
