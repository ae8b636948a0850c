/// What earns each achievement. The service answers later, so a result here does not say whether one was granted.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Chapter 0 is the secret levels.
namespace ChapterCompleteAchievement {

bool CheckAndSetChapterComplete(int chapterNum);
bool IsChapterComplete(int chapterNum);
bool SetChapterComplete(int chapterNum);

}  // namespace ChapterCompleteAchievement

namespace CompletionistAchievement {

/// True once every normal level has its star.
bool CheckAndSetCompletionist(int starsBefore);

}  // namespace CompletionistAchievement

namespace DyingAchievement {

/// Game overs so far, this one included.
bool SetDyingTimes(int dyingTimes);
bool SetDyingAchievement(double dyingProgress);

}  // namespace DyingAchievement

namespace EnemyAchievement {

bool CheckAndSetWalkedNearEnemy();
bool HasAchievedWalkedNearEnemy();
bool SetWalkedNearEnemy();

}  // namespace EnemyAchievement

/// Grants its achievement when the sun has climbed high enough.
class AchievementSunrise : public Component {
public:
    static void Describe(Fields<AchievementSunrise>& fields);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Object> _sun;
    float _yPosition = 0.f;  ///< In the world.
    bool _alreadyAchieved = false;
};

}  // namespace game
