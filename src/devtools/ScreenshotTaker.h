/// Loads the game's levels one after another in the level creator's scene, colours each fully and saves a picture of
/// it: every level of the catalogue that this build has, or every level file in the project's level folder.
#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class LevelCreator;

class ScreenshotTaker : public Component {
public:
    static void Describe(Fields<ScreenshotTaker>& fields);

    /// Where the level files are looked for, and where the pictures go.
    static std::filesystem::path SaveDirectory();
    static std::filesystem::path ScreenDirectory();
    /// A level file's name is taken when it starts with a digit from 1 to 9.
    static bool IsLevelFileName(std::string_view name);

    void TakeScreenshots();
    void TakeScreenshotsJson();

private:
    /// One level: a scene of that name, or a level file.
    struct Shot {
        std::string name;
        bool isScene = true;
    };

    void OnStart() override;
    Routine TakeScreenshotLevel(std::vector<Shot> levels);
    Routine CaptureScene(const std::string& name);
    void CaptureFile(const std::string& name);
    /// Starts the level that has just come in, as the level loader would.
    static void StartLevel();
    /// Strips the interface and colours everything.
    static void ColourLevel();
    /// The reason for a failure, or nothing.
    std::optional<std::string> Capture(const std::string& name);
    void Show(const std::string& text) const;

    Ref<LevelCreator> _levelCreator;
    Ref<Text> _statusText;
    bool _greyToo = false;  ///< Also saves NAME-grey.png, before the colour comes.
    bool _isTakingScreenshot = false;
    bool _isRunning = false;
    int _taken = 0, _failed = 0;
};

}  // namespace game
