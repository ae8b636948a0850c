/// Ends a picture story, once, and decides which scene follows it.
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/scene/Fields.h"

namespace game {

/// Every story scene has one, from the template "Prefabs/Story/Theatre".
class StoryTools : public Singleton<StoryTools> {
public:
    static void Describe(Fields<StoryTools>& fields);

    /// The title of a level such as "2-7" in the current language; empty when it has none.
    static std::string GetLevelTitle(std::string_view levelName);

    /// Fades the music down and the screen to a colour, even while the game is paused, and then calls back.
    static void FadeOutStory(Color colour, std::function<void()> callback);

    /// Chosen on the story strip, so that no level follows.
    bool IsViewingStoryOnly() const { return _isViewingStoryOnly; }

    /// Opens the end menu, or moves on to what follows: after a fade, or at once.
    void PerformEndStory(bool immediate);
    /// The last event of a story that an animation drives.
    void AnimatorEndStory();
    void StartPauseMenu();
    void SetStoryAsPlayed();
    void FadeBlackToLevel();
    void EnterLevel();
    void EnterStory(const std::string& scene);

    bool HasStoryEnded = false;  ///< From now on, input and a second end are refused.

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Binding> _onEndOverride;  ///< If there are any, they take the place of the fade to the next scene.
    bool _isViewingStoryOnly = false;
};

}  // namespace game
