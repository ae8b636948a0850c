/// What the games service calls the game's achievements and leaderboards.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The setting "serviceId.NAME", or the name itself where the service has issued none.
struct ServiceId {
    std::string_view name;
    operator std::string() const;
};

namespace AchievementId {

inline constexpr ServiceId Sunrise{"Sunrise"};
inline constexpr ServiceId ChapterOneComplete{"ChapterOneComplete"};
inline constexpr ServiceId ChapterTwoComplete{"ChapterTwoComplete"};
inline constexpr ServiceId ChapterThreeComplete{"ChapterThreeComplete"};
inline constexpr ServiceId ChapterFourComplete{"ChapterFourComplete"};
inline constexpr ServiceId ChapterViduzaComplete{"ChapterViduzaComplete"};
inline constexpr ServiceId NotGivingUp{"NotGivingUp"};
inline constexpr ServiceId TooCloseForComfort{"TooCloseForComfort"};
inline constexpr ServiceId Completionist{"Completionist"};

}  // namespace AchievementId

namespace AchievementTools {

/// Empty for a name that is none of the 45 levels.
std::string GetLeaderboard(std::string_view levelName);

}  // namespace AchievementTools
}  // namespace game
