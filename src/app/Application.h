/// The running game: it owns the engine's systems and runs one frame at a time, for the real window and the driver.
#pragma once

#include <memory>
#include <string_view>

#include "app/Options.h"
#include "engine/render/Graphics.h"
#include "engine/window/Display.h"
#include "engine/window/EventPump.h"

namespace game {

/// Chooses the kind of device, the data folder and the settings. It comes before everything else, since they decide
/// where preferences are read from. Throws when a settings file cannot be read.
void ConfigurePlatform(const Options& options);

class Application {
public:
    explicit Application(Display& display);
    ~Application();

    /// Loads that scene, or the game's first for an empty name. Throws when it is missing or broken.
    void Start(std::string_view scene);

    /// Puts the window in the mode that the settings stored, full screen unless the player chose a window, and keeps
    /// the mode it has at the end for the next start. For a desktop game that was given no window size.
    void FollowStoredWindowMode();

    /// Takes in what the player has done and, unless the window is minimised, runs one frame of the game.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    /// Runs the quit hooks, which save what must be saved, the window mode among it when it is followed.
    void Quit();

    bool IsMinimised() const { return _events.IsMinimised(); }
    /// Ready to draw at the screen's present size. Nothing touches OpenGL before the first call.
    Graphics& GetGraphics();

private:
    /// Also tells the game when it loses or regains the player.
    void PollEvents();

    Display& _display;
    EventPump _events;
    std::unique_ptr<Graphics> _graphics;
    bool _focused = true;
    bool _paused = false;
    bool _followsStoredWindowMode = false;
};

}  // namespace game
