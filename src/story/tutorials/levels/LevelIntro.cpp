/*
 * Queues the derived class's steps and starts them, or enables drawing at once when there is
 * nothing to play. OnIntroEnded shows the trails again, so an override needs to call it.
 */
#include "story/tutorials/levels/LevelIntro.h"

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"

namespace game {

bool LevelIntro::IsRestart() {
    return PPrefWrapper::HasKey(PlayerPrefString::RESTARTLEVEL);
}

void LevelIntro::StartIntro() {
    const auto intro = IntroManager::Instance();
    if (!intro || IsRestart()) return GameControl::Instance()->EnableDrawing();
    EnqueueSteps(*intro);
    intro->StartIntro([self = Ref(this)] { self->OnIntroEnded(); }, true);
}

void LevelIntro::OnIntroEnded() {
    GameControl::Instance()->SetTrailRenderVisibility(true);
}

}  // namespace game
