#include "engine/window/Sdl.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::Sdl {
namespace {

constexpr std::string_view kNoOpenGl = "OpenGL ES 3 is not available";

/// Marks every library loaded so far as never to be unloaded. The GL driver comes and goes with SDL's video, and
/// unloading it gains nothing but takes its globals along, so that the leak checker takes all that they still hold
/// for lost. Each library keeps the one reference that this adds.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    // The loader's lock is held during the walk, so the libraries are opened after it.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (library->dlpi_name && library->dlpi_name[0])
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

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
    KeepLibrariesLoaded();
    return context;
}

}  // namespace engine::Sdl
