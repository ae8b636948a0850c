/*
 * Constructing a Display puts it on top of a chain linked by _previous, and destroying it takes it
 * off, so displays must die in the reverse order of their making. The base class grants changes of
 * size and mode by recording them. A filled _fullScreenMode is itself the mark of being full
 * screen.
 */
#include "engine/window/Display.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr Resolution kImaginaryDesktop{1920, 1080, 60};

Display* current = nullptr;

}  // namespace

Display::Display(IVec2 size) : _previous(std::exchange(current, this)), _pixelSize(size), _windowedSize(size) {}

Display::~Display() {
    current = _previous;
}

Display& Display::Current() {
    if (!current) {
        // The constructor sets current, so nothing is assigned here; displays made later stack on
        // top of this one.
        static Display fallback;
    }
    return *current;
}

void Display::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen()) return;
    SetResolution(fullScreen ? kImaginaryDesktop : Resolution{_windowedSize.x, _windowedSize.y}, fullScreen);
}

void Display::SetResolution(Resolution resolution, bool fullScreen) {
    // Only a windowed size is remembered: from 1280 x 720, going to 1920 x 1080 and then 1600 x
    // 900 full screen still leads back to 1280 x 720.
    if (!IsFullScreen()) _windowedSize = _pixelSize;
    if (resolution.refreshRate == 0) resolution.refreshRate = kImaginaryDesktop.refreshRate;
    _fullScreenMode = fullScreen ? resolution : Resolution{};
    OnResized(resolution.Size());
}

Resolution Display::CurrentResolution() const {
    return IsFullScreen() ? _fullScreenMode : kImaginaryDesktop;
}

std::vector<Resolution> Display::Resolutions() const {
    return {{1024, 768, 60}, {1280, 720, 60}, {1600, 900, 60}, kImaginaryDesktop};
}

void Display::BeginDrawing() {
    throw std::logic_error("there is no window to draw in");
}

}  // namespace engine
