/// Owners for what SDL hands out. For the window's and the driver's own sources: it brings SDL in.
#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/base/Math.h"

namespace engine::Sdl {

/// Throws "<what>: <SDL's reason>".
[[noreturn]] void Fail(std::string_view what);

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(Uint32 flag, std::string_view failure);
    ~Subsystem() { SDL_QuitSubSystem(_flag); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 _flag;
};

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using ContextPtr = std::unique_ptr<void, Deleter<SDL_GL_DeleteContext>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using GamepadPtr = std::unique_ptr<SDL_GameController, Deleter<SDL_GameControllerClose>>;

/// A window that OpenGL ES 3 can draw in, and a context for it. Both throw when the machine cannot make one.
WindowPtr CreateGlWindow(const char* title, IVec2 size, Uint32 flags);
ContextPtr CreateGlContext(SDL_Window& window);

}  // namespace engine::Sdl
