/*
 * Plays the part of a desktop store by turning the progress that GamesService stores into store
 * events, for the user id in the settings.
 */
#include "platform/services/LocalStoreClient.h"

#include <charconv>

#include "platform/Settings.h"
#include "platform/services/GamesService.h"

namespace platform {

void LocalStoreClient::InstallIfConfigured() {
    const std::string text = Settings::Get("storeUserId");
    std::uint64_t userId = 0;
    // An empty text, one that does not start with a digit, or a number beyond 64 bits installs
    // nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), userId).ec != std::errc()) return;
    Install(std::make_unique<LocalStoreClient>(userId));
}

LocalStoreClient::LocalStoreClient(std::uint64_t userId) : _userId(userId) {
    // Listens to the service that is current now, so a different one has to be installed before
    // this client is made.
    GamesService::Current().OnProgressStored.Subscribe(this, [this](const GamesService::Achievement& achievement) {
        constexpr int kPercent = 100;
        OnUserStatsStored(AppId(), Result::OK);
        // 40 percent is sent as 40 of 100, 99.9 is cut to 99, and a completed achievement is sent
        // as 100 with a maximum of 0.
        OnAchievementStored(AppId(), achievement.id, static_cast<int>(achievement.percentCompleted),
                            achievement.completed ? 0 : kPercent);
        OnUserStatsReceived(AppId(), Result::OK);
    });
}

// An unknown id gives false, not none. The lambda writes to a local variable, so this relies on a
// service that answers before LoadAchievements returns, as the local one does.
std::optional<bool> LocalStoreClient::IsAchieved(const std::string& id) const {
    bool achieved = false;
    GamesService::Current().LoadAchievements([&](const std::vector<GamesService::Achievement>& achievements) {
        achieved = std::ranges::any_of(achievements, [&](const auto& each) { return each.id == id && each.completed; });
    });
    return achieved;
}

}  // namespace platform
