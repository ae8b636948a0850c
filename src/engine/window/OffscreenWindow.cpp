/*
 * Gives the renderer a hidden window to draw in, made at the first BeginDrawing and replaced
 * whenever PixelSize has changed since the last one. The OpenGL context is made once and moves
 * from window to window, so what was loaded into it survives a resize.
 */
#include "engine/window/OffscreenWindow.h"

#include "engine/window/Sdl.h"

namespace engine {

// Members are destroyed from the last to the first, so the context and the window go before the
// video subsystem they depend on.
struct OffscreenWindow::Surface {
    Sdl::Subsystem video{SDL_INIT_VIDEO, "cannot draw off screen"};
    Sdl::WindowPtr window;
    Sdl::ContextPtr context;
    IVec2 size{0};
};

OffscreenWindow::OffscreenWindow(IVec2 size) : Display(size) {}

OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::BeginDrawing() {
    if (!_surface) {
        // The driver is chosen when video starts, so the hint must come before the Surface; the
        // override priority beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        _surface = std::make_unique<Surface>();
    }
    if (_surface->size == PixelSize()) return;

    // SDL cannot resize an offscreen surface, so the context moves to a new one.
    Sdl::WindowPtr window = Sdl::CreateGlWindow("", PixelSize(), SDL_WINDOW_HIDDEN);
    if (!_surface->context) _surface->context = Sdl::CreateGlContext(*window);
    if (SDL_GL_MakeCurrent(window.get(), _surface->context.get()) != 0) Sdl::Fail("cannot draw off screen");
    // The old window is destroyed here, once the context is current on the new one. A failure
    // above leaves the old window and size in place.
    _surface->window = std::move(window);
    _surface->size = PixelSize();
}

}  // namespace engine
