/*
 * Achievement records are cached by id in one map, which both queries and reports go through. A
 * query makes sure of a load and then answers from the map; a report does the same, sends the
 * progress, and forces a reload once the service accepts it. Both check sign-in first, because
 * `LoadAchievements` drops its callback while the player is signed out and they would otherwise
 * leave their caller without an answer.
 */
#include "services/achievements/HuemendAchievement.h"

#include <map>
#include <optional>

#include "core/Prelude.h"
#include "engine/scene/World.h"
#include "platform/services/GamesService.h"

namespace game::HuemendAchievement {
namespace {

using platform::GamesService;

std::optional<std::map<std::string, GamesService::Achievement>> _achievements;

// The optional itself is cleared, not just the map in it, so the next call loads again instead of
// taking an empty cache for a loaded one.
const FrameTask resetTask{Phase::Reset, [] { _achievements.reset(); }};

}  // namespace

void LoadAchievements(std::function<void()> callback, bool force) {
    if (!GamesService::Current().IsAuthenticated()) return;
    if (!callback) callback = [] {};
    if (_achievements && !force) return callback();

    // Starting from an empty map keeps records that the new answer lacks from lingering after a
    // forced reload.
    _achievements.emplace();
    GamesService::Current().LoadAchievements([callback](const std::vector<GamesService::Achievement>& loaded) {
        for (const GamesService::Achievement& achievement : loaded) {
            (*_achievements)[achievement.id] = achievement;
            Log::Info("[AC] Achievement {}", achievement.id);
        }
        callback();
    });
}

void HasAchievement(const std::string& achievementId, AchievementStatusDelegate callback) {
    if (!GamesService::Current().IsAuthenticated()) return callback(false, ACH_ERROR_NO_SOCIAL, achievementId);
    const auto answer = [achievementId, callback = std::move(callback)] {
        const auto found = _achievements->find(achievementId);
        if (found == _achievements->end()) return callback(false, ACH_ERROR_INTERNAL, achievementId);
        callback(found->second.completed, found->second.percentCompleted, achievementId);
    };
    LoadAchievements(answer, false);
}

void SetAchievement(const std::string& achievementId, double progress, AchievementStatusDelegate callback,
                    double progressMax) {
    if (!callback) callback = [](bool, double, const std::string&) {};
    if (!GamesService::Current().IsAuthenticated()) return callback(false, ACH_ERROR_NO_SOCIAL, achievementId);

    // With 3 out of a `progressMax` of 10 this gives 30; with the default of -1, a `progress` of
    // 45 stays 45.
    const double percent = progressMax > 0. ? progress / progressMax * 100. : progress;
    const auto answer = [achievementId, percent, callback](bool success) {
        // The cache still holds the progress from before the report, so it is forced to reload.
        if (success) LoadAchievements({}, true);
        callback(success, percent, achievementId);
    };
    LoadAchievements([=] { GamesService::Current().ReportProgress(achievementId, percent, answer); }, false);
}

}  // namespace game::HuemendAchievement
