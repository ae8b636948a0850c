/// A window that nobody sees, for the driver, tests and tools: the real renderer with no display.
#pragma once

#include <memory>

#include "engine/window/Display.h"

namespace engine {

/// OpenGL is not even loaded until the first BeginDrawing, so a run that never draws pays nothing for it.
class OffscreenWindow : public Display {
public:
    explicit OffscreenWindow(IVec2 size = kDefaultSize);
    ~OffscreenWindow() override;

    void BeginDrawing() override;

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

}  // namespace engine
