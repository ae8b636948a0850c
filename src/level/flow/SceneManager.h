/// Opens each level: its title over white, the fade in, and then its tutorial or the first dialogs.
#pragma once

#include <functional>

#include "core/Singleton.h"

namespace game {

class SceneManager : public Singleton<SceneManager> {
public:
    static void Describe(Fields<SceneManager>& fields);

    /// Store and restore the values that a restart carries over.
    static void SaveStartLevelInfo();
    static void LoadStartLevelInfo();

    /// "III - IV" for the level "3-4", and "S - II" for the secret "0-2". Empty for a name of another form.
    static std::string TitleHeader(std::string_view levelName);

    /// A restarted level gets no title, whatever `allowFade` says.
    void Initialize(bool allowFade);
    void InitLevel(bool allowFade);
    /// The title and the fade in, or only the fade; `callback` follows.
    void ShowStageLevelInfo(bool allowFade, std::function<void()> callback);
    /// Starts the level's tutorial. False when it has none.
    bool FindIntroAndStart();
    void StopDelayQueueDialog();
    void RunLevelStartDelegate() { OnLevelStartDelegates(); }
    void RunLevelEndDelegate() { OnLevelEndDelegates(); }
    void NextLevel() {}

    int level = 0;
    Event<> OnLevelStartDelegates;  ///< The title has gone; the tutorial or the dialogs come next.
    Event<> OnLevelEndDelegates;

private:
    void OnStart() override;
    void OnApplicationQuit() override;

    Routine Reveal(bool allowFade, std::function<void()> callback);
    void HandOverToPlayer();

    RoutineHandle _delayQueueDialogCo;
};

}  // namespace game
