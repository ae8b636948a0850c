/*
 * A fixed list of achievements is mirrored from the store client, whose callbacks drive everything
 * after creation. `OnCreate` fills in the ids, `OnEnable` subscribes, and the arrival of
 * statistics completes each entry. The handlers share `_gameID` and ignore callbacks about any
 * other game.
 */
#include "services/achievements/QmSteamStats.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "services/achievements/AchievementId.h"

namespace game {

using platform::StoreClient;

REGISTER_COMPONENT(QmSteamStats);

// Only the ids are known here; names, descriptions and states keep their defaults until statistics
// arrive.
void QmSteamStats::OnCreate() {
    using namespace AchievementId;
    for (const ServiceId id : {Sunrise, ChapterFourComplete, ChapterThreeComplete, ChapterTwoComplete,
                               ChapterOneComplete, NotGivingUp, TooCloseForComfort}) {
        _achievements.push_back({id});
    }
}

void QmSteamStats::OnEnable() {
    StoreClient* client = StoreClient::Current();
    // Without a client nothing is subscribed, so the list keeps its ids alone and the statistics
    // stay invalid.
    if (!client) return;
    // Set before subscribing, since every handler compares against it.
    _gameID = client->AppId();
    client->OnUserStatsReceived.Subscribe(this, &QmSteamStats::OnUserStatsReceived);
    client->OnUserStatsStored.Subscribe(this, &QmSteamStats::OnUserStatsStored);
    client->OnAchievementStored.Subscribe(this, &QmSteamStats::OnAchievementStored);
}

void QmSteamStats::OnStart() {
    Scenes::KeepAcrossLoads(GetObject());
}

void QmSteamStats::OnUserStatsReceived(GameId game, Result result) {
    const StoreClient* client = StoreClient::Current();
    if (!client || game != _gameID) return;
    if (result != Result::OK) return Log::Info("RequestStats - failed, {}", EnumName(result));

    Log::Info("Received stats and achievements from Steam\n");
    _statsValid = true;
    for (Achievement_t& entry : _achievements) {
        const std::optional<bool> achieved = client->IsAchieved(entry._achievementId);
        if (!achieved) {
            // An entry that cannot be read keeps its earlier values, and the rest are still read.
            Log::Warning("SteamUserStats.GetAchievement failed for Achievement {}", entry._achievementId);
            continue;
        }
        entry._achieved = *achieved;
        entry._achievementName = client->DisplayAttribute(entry._achievementId, "name");
        entry._achievementDesc = client->DisplayAttribute(entry._achievementId, "desc");
    }
}

void QmSteamStats::OnUserStatsStored(GameId game, Result result) {
    if (game != _gameID) return;
    if (result == Result::OK) return Log::Info("StoreStats - success");
    if (result != Result::InvalidParam) return Log::Info("StoreStats - failed, {}", EnumName(result));
    // The store has put its own values back, so they are read again.
    Log::Info("StoreStats - some failed to validate");
    // Passing our own game and `OK` gets past both checks of that handler, so this goes straight
    // to rereading the entries.
    OnUserStatsReceived(_gameID, Result::OK);
}

void QmSteamStats::OnAchievementStored(GameId game, const std::string& name, int current, int maximum) const {
    if (game != _gameID) return;
    // A maximum of 0 marks an unlock; 3 of 10 is logged as progress, "(3,10)".
    if (maximum == 0) return Log::Info("Achievement '{}' unlocked!", name);
    Log::Info("Achievement '{}' progress callback, ({},{})", name, current, maximum);
}

}  // namespace game
