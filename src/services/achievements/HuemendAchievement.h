/// Asks the games service about achievements and reports progress to it, through a cache of the player's records.
#pragma once

#include <functional>
#include <string>

#include "services/achievements/AchievementId.h"

namespace game::HuemendAchievement {

// What an answer's value is on a failure.
inline constexpr int ACH_ERROR_NO_SOCIAL = -1;  ///< The player is not signed in.
inline constexpr int ACH_ERROR_INTERNAL = -2;   ///< The player has no record of that achievement.
inline constexpr int ACH_ERROR_NO_STEAM = -3;
inline constexpr int ACH_ERROR_STEAM_ERROR = -4;

using AchievementStatusDelegate = std::function<void(bool success, double value, const std::string& achievementId)>;

/// Answers whether it is completed, and the percentage done.
void HasAchievement(const std::string& achievementId, AchievementStatusDelegate callback);

/// `progress` is out of `progressMax` when that is above 0, and otherwise a percentage. Answers whether the service
/// took it, and the percentage reported.
void SetAchievement(const std::string& achievementId, double progress, AchievementStatusDelegate callback = {},
                    double progressMax = -1.);

/// Does not call back while the player is signed out.
void LoadAchievements(std::function<void()> callback, bool force);

}  // namespace game::HuemendAchievement
