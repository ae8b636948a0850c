/// What stands behind the Screen functions.
#pragma once

#include "engine/window/Screen.h"

namespace engine {

/// On its own, an imaginary window on an imaginary desktop that grants every request; Window and OffscreenWindow add
/// something to draw on. The newest Display alive is the Screen, so a test makes one to choose the screen's size.
class Display {
public:
    static constexpr IVec2 kDefaultSize{1280, 720};

    explicit Display(IVec2 size = kDefaultSize);
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    static Display& Current();

    IVec2 PixelSize() const { return _pixelSize; }
    /// Pixels to each of the points that the mouse is reported in.
    virtual float PixelDensity() const { return 1.f; }
    /// The desktop has given the window this size, in points.
    virtual void OnResized(IVec2 size) { _pixelSize = glm::max(size, 1); }

    virtual bool IsFullScreen() const { return _fullScreenMode.width > 0; }
    virtual void SetFullScreen(bool fullScreen);
    virtual void SetResolution(Resolution resolution, bool fullScreen);
    virtual Resolution CurrentResolution() const;
    virtual std::vector<Resolution> Resolutions() const;

    virtual void SetCursorVisible(bool visible) { _cursorVisible = visible; }
    bool IsCursorVisible() const { return _cursorVisible; }

    /// Makes an OpenGL ES 3 context current, with a default framebuffer of PixelSize. Throws when there is none.
    virtual void BeginDrawing();
    /// Shows what was drawn.
    virtual void Present() {}

    int targetFrameRate = 0;

private:
    Display* _previous;
    IVec2 _pixelSize;
    IVec2 _windowedSize;
    Resolution _fullScreenMode;  ///< Empty in a window.
    bool _cursorVisible = true;
};

}  // namespace engine
