/// Draws the loaded scenes: each camera in order of depth, then the screen overlays.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Camera;

/// Make one after an OpenGL ES 3 context has become current, and destroy it before the context. Drawing changes
/// nothing in the game, so frames may be skipped freely.
class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// None when the game runs without drawing, as in most tests.
    static Graphics* Current();

    /// Draws into the window's back buffer, which is as large as the screen is said to be. The caller swaps it.
    void DrawFrame();
    /// Draws the frame afresh and returns it, opaque.
    Bitmap CaptureScreen();
    /// What one camera sees, at its size in pixels, over its own background colour and alpha.
    Bitmap Capture(Camera& camera);
    Bitmap Read(const Texture& renderTarget);

    /// Of the last frame drawn.
    int DrawCalls() const;
    /// Waits until the device has drawn everything asked of it, so that a frame can be timed.
    void Finish();
    /// Milliseconds for one blended, textured layer over the whole screen: the yardstick for frame times.
    double MeasureLayerMs();

private:
    struct Implementation;
    std::unique_ptr<Implementation> _self;
};

}  // namespace engine
