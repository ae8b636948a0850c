#include "services/achievements/AchievementId.h"

#include <fmt/format.h>

#include "core/constants/Constants.h"
#include "platform/Settings.h"

namespace game {

ServiceId::operator std::string() const {
    const std::string issued = platform::Settings::Get(fmt::format("serviceId.{}", name));
    return issued.empty() ? std::string(name) : issued;
}

std::string AchievementTools::GetLeaderboard(std::string_view levelName) {
    constexpr int kSecretLevels = 5;
    for (int chapter = 0; chapter <= Constants::CHAPTER_COUNT; ++chapter) {
        for (int level = 1; level <= (chapter == 0 ? kSecretLevels : Constants::LEVELS_PER_STAGE); ++level) {
            if (levelName == fmt::format("{}-{}", chapter, level)) return ServiceId{levelName};
        }
    }
    return {};
}

}  // namespace game
