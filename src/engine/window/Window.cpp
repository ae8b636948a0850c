/*
 * Opens a desktop window through SDL and answers the Display calls from SDL's own state instead of
 * from recorded wishes. Construction has a fixed order: driver hint, video, check for a real
 * display, window, context, and then the settings that need them. SDL sizes windows in points
 * while the engine works in pixels, so after each change of size or mode ReadPixelSize fetches the
 * true drawable size into the base class.
 */
#include "engine/window/Window.h"

#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/window/Sdl.h"

namespace engine {
namespace {

constexpr IVec2 kMinimumSize{240, 240};
/// The share of the desktop that a new window may cover, leaving room for its frame.
constexpr float kLargestShare = 0.92f;
constexpr int kUsualRefreshRate = 60;

// SDL reports a rate of 0 when it does not know it; filling in 60 lets modes be compared and
// listed alike.
Resolution ToResolution(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

/// With no display SDL falls back to drawing off screen, and the game would run unseen for ever.
void RequireVisibleDisplay() {
    // Video must already be running, or SDL has no driver name to give.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("no display to open a window on");
    }
}

/// Wayland looks for its display under XDG_RUNTIME_DIR, and without one its library prints a complaint of its own
/// beside ours. Then only the other drivers are tried. Returns whether it chose for SDL.
bool SkipUnreachableWayland() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A WAYLAND_DISPLAY that begins with a slash is a full path and needs no runtime directory.
    const bool reachable = std::getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
    if (reachable || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return false;
    return SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

// Scales both sides by one factor, which keeps the shape, and never enlarges. On a usable desktop
// of 1280 x 720, a window of that size gets the factor 0.92 and becomes 1177 x 662. If the
// desktop's bounds cannot be read, the size stays as asked.
IVec2 FitOnDesktop(IVec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kLargestShare / Vec2(size);
    return Vec2(size) * std::min({1.f, room.x, room.y});
}

}  // namespace

// The order of the members matters: they are set up from top to bottom, so the driver hint is in
// place before video starts, and destroyed from bottom to top, so the context and window go before
// video stops.
struct Window::Native {
    bool choseDrivers = SkipUnreachableWayland();  ///< Before SDL looks for a display.
    Sdl::Subsystem video{SDL_INIT_VIDEO, "no display to open a window on"};
    Sdl::WindowPtr window;
    Sdl::ContextPtr context;
};

// If a step throws, the members and the base that are already built are undone, which shuts SDL's
// video down and makes the previous Display current again.
Window::Window(const WindowSettings& settings) : Display(settings.size), _native(std::make_unique<Native>()) {
    RequireVisibleDisplay();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const IVec2 size = settings.shrinkToFit ? FitOnDesktop(settings.size) : settings.size;
    _native->window = Sdl::CreateGlWindow(settings.title.c_str(), size, flags);
    // SDL makes a new context current as well, which is why BeginDrawing has nothing to do and the
    // swap interval below has a context to act on.
    _native->context = Sdl::CreateGlContext(*_native->window);
    SDL_SetWindowMinimumSize(_native->window.get(), kMinimumSize.x, kMinimumSize.y);
    // An icon that is empty or cannot be loaded is no error; the window then keeps the default
    // one.
    if (const Sdl::SurfacePtr icon{IMG_Load(settings.icon.c_str())})
        SDL_SetWindowIcon(_native->window.get(), icon.get());
    SDL_GL_SetSwapInterval(1);
    // SDL holds the screen saver off by default.
    SDL_EnableScreenSaver();
    ReadPixelSize();
}

Window::~Window() = default;

// A drawable 2560 pixels wide in a window of 1280 points gives 2. The lower bound of 1 avoids a
// division by zero.
float Window::PixelDensity() const {
    int points = 0;
    SDL_GetWindowSize(_native->window.get(), &points, nullptr);
    return static_cast<float>(PixelSize().x) / static_cast<float>(std::max(points, 1));
}

// The size passed in is in points, so it is ignored and the pixels are read afresh.
void Window::OnResized(IVec2) {
    ReadPixelSize();
}

bool Window::IsFullScreen() const {
    // SDL's flag for borderless full screen contains this bit too, so both kinds count.
    return SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == IsFullScreen()) return;
    if (SDL_SetWindowFullscreen(_native->window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("[Window] Cannot switch full screen: {}", SDL_GetError());
    }
    // Also after a failure, so that the recorded size is what the window really has.
    ReadPixelSize();
}

void Window::SetResolution(Resolution resolution, bool fullScreen) {
    if (fullScreen) return EnterFullScreen(resolution);

    // A window as large as the display it has just left would look as if nothing had happened.
    const bool backToOldSize = IsFullScreen() && resolution.Size() == CurrentResolution().Size();
    // The comparison above has to come first: after this call the window is no longer full screen,
    // and the display may have changed its mode.
    SetFullScreen(false);
    if (backToOldSize) return;
    // The request is in pixels but SDL wants points: at a density of 2, 1920 x 1080 becomes 960 x
    // 540.
    const IVec2 points = Vec2(resolution.Size()) / PixelDensity();
    // Takes the window out of a maximised or minimised state, so that the new size applies to an
    // ordinary window.
    SDL_RestoreWindow(_native->window.get());
    SDL_SetWindowSize(_native->window.get(), points.x, points.y);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex());
    SDL_SetWindowPosition(_native->window.get(), centred, centred);
    ReadPixelSize();
}

/// Changes the display's mode only when it must: at the desktop's own, a borderless window switches faster.
void Window::EnterFullScreen(Resolution resolution) {
    SDL_DisplayMode desktop{}, closest{};
    SDL_GetDesktopDisplayMode(DisplayIndex(), &desktop);
    const SDL_DisplayMode wanted{.w = resolution.width, .h = resolution.height, .refresh_rate = resolution.refreshRate};
    // On a desktop at 1920 x 1080 and 60 Hz, asking for just that changes nothing and goes
    // borderless, while 1280 x 720 switches the mode if the display has it. SDL finds no closest
    // mode when the request is larger than all of them, and then the desktop's mode is kept too.
    const bool changesMode =
        SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest) && ToResolution(closest) != ToResolution(desktop);
    // Set before the switch below, which takes the display to the mode stored on the window.
    if (changesMode) SDL_SetWindowDisplayMode(_native->window.get(), &closest);
    const Uint32 kind = changesMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(_native->window.get(), kind) != 0) {
        Log::Warning("[Window] Cannot switch to {}: {}", resolution.ToString(), SDL_GetError());
    }
    ReadPixelSize();
}

Resolution Window::CurrentResolution() const {
    // Starts from the window's own size, which is the answer if SDL cannot tell the mode.
    SDL_DisplayMode mode{.w = PixelSize().x, .h = PixelSize().y};
    SDL_GetCurrentDisplayMode(DisplayIndex(), &mode);
    return ToResolution(mode);
}

std::vector<Resolution> Window::Resolutions() const {
    // The current mode goes in first, so the list is never empty, even when SDL lists none.
    std::vector<Resolution> modes{CurrentResolution()};
    for (int i = 0; i < SDL_GetNumDisplayModes(DisplayIndex()); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0) modes.push_back(ToResolution(mode));
    }
    std::ranges::sort(modes, {}, [](Resolution mode) { return std::tuple(mode.width, mode.height, mode.refreshRate); });
    // SDL can list one size and rate several times, for different pixel formats. Sorting has put
    // equal ones side by side, and unique removes only neighbours.
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

void Window::SetCursorVisible(bool visible) {
    // The event pump calls this on every mouse movement, so SDL is bothered only when something
    // changes.
    if (visible != IsCursorVisible()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    Display::SetCursorVisible(visible);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window.get());
}

int Window::DisplayIndex() const {
    // SDL answers an error with a negative number; the first display is used then.
    return std::max(0, SDL_GetWindowDisplayIndex(_native->window.get()));
}

void Window::ReadPixelSize() {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(_native->window.get(), &pixels.x, &pixels.y);
    // The base version is named outright: a plain OnResized would call the override, which calls
    // ReadPixelSize again without end.
    Display::OnResized(pixels);
}

}  // namespace engine
