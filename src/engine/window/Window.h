/// The game's window on the desktop, with its OpenGL ES 3 context.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/window/Display.h"

namespace engine {

struct WindowSettings {
    std::string title;
    std::filesystem::path icon;          ///< A PNG file, or empty.
    IVec2 size = Display::kDefaultSize;  ///< Points.
    bool shrinkToFit = true;             ///< Scale the size down on a desktop too small for it.
    bool fullScreen = false;
};

class Window : public Display {
public:
    /// Throws when there is no display, or no OpenGL ES 3 on it.
    explicit Window(const WindowSettings& settings);
    ~Window() override;

    float PixelDensity() const override;
    void OnResized(IVec2 size) override;

    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetResolution(Resolution resolution, bool fullScreen) override;
    Resolution CurrentResolution() const override;
    std::vector<Resolution> Resolutions() const override;

    void SetCursorVisible(bool visible) override;

    void BeginDrawing() override {}
    /// Waits for the display's vertical sync, where the driver offers it.
    void Present() override;

private:
    struct Native;

    int DisplayIndex() const;
    void EnterFullScreen(Resolution resolution);
    void ReadPixelSize();

    std::unique_ptr<Native> _native;
};

}  // namespace engine
