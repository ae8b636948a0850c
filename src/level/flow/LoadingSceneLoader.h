/// Runs a loading scene: shows its screen, and loads the scene that comes next.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LoadingSceneLoader : public Singleton<LoadingSceneLoader> {
public:
    static void Describe(Fields<LoadingSceneLoader>& fields);

    /// At the very start of the game, forgets what the last run left for its next scene.
    void RunInitialStage();
    /// Stores the style of button prompts that suits the device used last.
    void UpdateControllerScheme();
    /// A story that is waiting to be seen is loaded in place of the level.
    void SetStoryLevelIfAvailable();
    void BeginLoading();

    /// Turns the loading mark. Called once a frame while a level loads.
    void UpdateProgress(float progress);
    /// Fades the mark and the tip away, and then calls back.
    void UnloadLoader(TweenCallback callback);
    void CacheFonts();

private:
    void OnStart() override;

    Routine LoadBeside();
    Routine LoadInstead();

    std::string _levelToLoad = "DefaultLevel";
    bool _isAdditive = false;
    bool _showProgress = false;
    bool _waitBeforeLoading = false;  ///< Something in the scene calls `BeginLoading` instead.
    Ref<Text> _progressTextField;
    Ref<Text> _tipsTextField;
    Ref<Image> _diamond1, _diamond2;
    Ref<Image> _vignette, _background;
};

namespace QmCheck {

/// Logs the version line that phone and console builds are identified by.
void CheckVersion();

}  // namespace QmCheck
}  // namespace game
