#include "services/achievements/AchievementTriggers.h"

#include "core/prefs/SaveManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "services/achievements/HuemendAchievement.h"

namespace game {
namespace {

using HuemendAchievement::HasAchievement;
using HuemendAchievement::SetAchievement;

constexpr double kComplete = 100.;
constexpr int kSecretLevels = 5;
constexpr int kGameOversToEarn = 10;
constexpr std::array kChapterIds{AchievementId::ChapterViduzaComplete, AchievementId::ChapterOneComplete,
                                 AchievementId::ChapterTwoComplete, AchievementId::ChapterThreeComplete,
                                 AchievementId::ChapterFourComplete};

bool walkedNearEnemy = false;

void LogOutcome(std::string_view subject, bool success, double percent) {
    Log::Info("{} {}{}", subject, success ? "achieved!" : "could not be achieved! ", percent);
}

void ReportStars() {
    SetAchievement(AchievementId::Completionist, SaveManager::GetAllNormalLevelStars(), {},
                   GeneralTools::GetNormalLevelCount());
}

}  // namespace

bool ChapterCompleteAchievement::CheckAndSetChapterComplete(int chapterNum) {
    return IsChapterComplete(chapterNum) && SetChapterComplete(chapterNum);
}

bool ChapterCompleteAchievement::IsChapterComplete(int chapterNum) {
    const int completed = SaveManager::GetCompletedLevelsByWorld(chapterNum);
    Log::Info("SaveManager.GetCompletedLevelsByWorld(chapterNum): {}", completed);
    return completed == (chapterNum == 0 ? kSecretLevels : Constants::LEVELS_PER_STAGE);
}

bool ChapterCompleteAchievement::SetChapterComplete(int chapterNum) {
    const bool known = chapterNum >= 0 && chapterNum < std::ssize(kChapterIds);
    HasAchievement(known ? std::string(kChapterIds[chapterNum]) : "",
                   [](bool completed, double, const std::string& id) {
                       if (completed) return;
                       SetAchievement(id, kComplete, [](bool success, double percent, const std::string& reported) {
                           LogOutcome("[ACHIEVEMENT] " + reported, success, percent);
                       });
                   });
    return false;
}

bool CompletionistAchievement::CheckAndSetCompletionist(int starsBefore) {
    const int stars = SaveManager::GetAllNormalLevelStars();
    if (stars < GeneralTools::GetNormalLevelCount()) {
        Log::Info("[Completionist] Had {} stars, now has {}", starsBefore, stars);
        ReportStars();
        return false;
    }
    Log::Info("[Completionist] Stars exceeded, can get achievement");
    HasAchievement(AchievementId::Completionist, [](bool completed, double, const std::string&) {
        if (!completed) ReportStars();
    });
    return true;
}

bool DyingAchievement::SetDyingTimes(int dyingTimes) {
    return SetDyingAchievement(kComplete * dyingTimes / kGameOversToEarn);
}

bool DyingAchievement::SetDyingAchievement(double dyingProgress) {
    SetAchievement(AchievementId::NotGivingUp, dyingProgress, [](bool success, double percent, const std::string&) {
        Log::Info("[ACHIEVEMENT] NOT GIVING UP PROGRESS{}", percent);
        LogOutcome("[ACHIEVEMENT] NOT GIVING UP", success, percent);
    });
    return false;
}

bool EnemyAchievement::CheckAndSetWalkedNearEnemy() {
    return !walkedNearEnemy && !HasAchievedWalkedNearEnemy() && SetWalkedNearEnemy();
}

bool EnemyAchievement::HasAchievedWalkedNearEnemy() {
    HasAchievement(AchievementId::TooCloseForComfort,
                   [](bool completed, double, const std::string&) { walkedNearEnemy |= completed; });
    return walkedNearEnemy;
}

bool EnemyAchievement::SetWalkedNearEnemy() {
    SetAchievement(AchievementId::TooCloseForComfort, kComplete, [](bool success, double percent, const std::string&) {
        walkedNearEnemy = success;
        LogOutcome("[ACHIEVEMENT] TOO CLOSE FOR COMFORT", success, percent);
    });
    return walkedNearEnemy;
}

REGISTER_COMPONENT(AchievementSunrise);

void AchievementSunrise::Describe(Fields<AchievementSunrise>& fields) {
    fields.Add("_sun", &AchievementSunrise::_sun).Add("_yPosition", &AchievementSunrise::_yPosition);
}

void AchievementSunrise::OnStart() {
    HasAchievement(AchievementId::Sunrise, [self = Ref(this)](bool completed, double, const std::string&) {
        Log::Info("[ACS] Sunrise obtained: {}", completed ? "True" : "False");
        if (self && completed) self->_alreadyAchieved = true;
    });
}

void AchievementSunrise::OnUpdate() {
    if (_alreadyAchieved || !_sun || _sun->GetTransform()->Position().y < _yPosition) return;
    _alreadyAchieved = true;
    SetAchievement(AchievementId::Sunrise, kComplete, [](bool success, double percent, const std::string&) {
        LogOutcome("[ACS] Sunrise", success, percent);
    });
}

}  // namespace game
