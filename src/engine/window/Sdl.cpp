#include "engine/window/Sdl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::Sdl {
namespace {

constexpr std::string_view kNoOpenGl = "OpenGL ES 3 is not available";

}  // namespace

void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Subsystem::Subsystem(Uint32 flag, std::string_view failure) : _flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) Fail(failure);
}

WindowPtr CreateGlWindow(const char* title, IVec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    WindowPtr window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL));
    if (!window) Fail(kNoOpenGl);
    return window;
}

ContextPtr CreateGlContext(SDL_Window& window) {
    ContextPtr context(SDL_GL_CreateContext(&window));
    if (!context) Fail(kNoOpenGl);
    return context;
}

}  // namespace engine::Sdl
