/// Loads the game's levels one after another in the level creator's scene, colours each fully and saves a picture of
/// it: every level of the catalogue that this build has, or every level file in the project's level folder.
#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "devtools/ContactSheet.h"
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
    /// The mean spread between a pixel's strongest and weakest channel, from 0 for grey to 1.
    static float Colourfulness(const Bitmap& picture);

    void TakeScreenshots();
    void TakeScreenshotsJson();

private:
    /// One level: a scene of that name, or a level file.
    struct Shot {
        std::string name;
        bool isScene = true;
        int chapter = 0;
    };

    void OnStart() override;
    Routine TakeScreenshotLevel(std::vector<Shot> levels);
    Routine CaptureScene(const std::string& name, int chapter);
    void CaptureFile(const std::string& name);
    /// Starts the level that has just come in, as the level loader would.
    static void StartLevel();
    /// Strips the interface and colours everything.
    static void ColourLevel();
    /// Saves what the screen shows as NAME.png, and returns it; else says why not.
    std::optional<Bitmap> Capture(const std::string& name, std::string& failure);
    /// The coloured picture, checked for colour, and its place on the contact sheet.
    bool TakeLevelPicture(const std::string& name, int chapter, const std::optional<Bitmap>& grey);
    void SaveContactSheet();
    void Show(const std::string& text) const;

    Ref<LevelCreator> _levelCreator;
    Ref<Text> _statusText;
    bool _greyToo = false;  ///< Also saves NAME-grey.png, before the colour comes.
    bool _isTakingScreenshot = false;
    bool _isRunning = false;
    int _taken = 0, _failed = 0;
    ContactSheet _sheet;  ///< Of the grey and coloured pictures, saved as levels.jpg when the run ends.
};

}  // namespace game
