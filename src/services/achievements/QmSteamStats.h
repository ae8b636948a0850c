/// Listens to the desktop store client's statistics, if there is a client, and logs what it hears.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "platform/StoreClient.h"

namespace game {

// Holds the last known state of the listed achievements for readers. Check `AreStatsValid` before
// trusting `_achieved`, which is false both for a locked achievement and for one not read yet.
class QmSteamStats : public Component {
public:
    struct Achievement_t {
        std::string _achievementId;
        std::string _achievementName;
        std::string _achievementDesc;
        bool _achieved = false;
    };

    const std::vector<Achievement_t>& Achievements() const { return _achievements; }
    bool AreStatsValid() const { return _statsValid; }

private:
    using GameId = platform::StoreClient::GameId;
    using Result = platform::StoreClient::Result;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void OnUserStatsReceived(GameId game, Result result);
    void OnUserStatsStored(GameId game, Result result);
    void OnAchievementStored(GameId game, const std::string& name, int current, int maximum) const;

    GameId _gameID = 0;
    // Set on the first successful receipt and not cleared by later failures. It vouches for the
    // receipt, not for each entry, since a single one may fail to read.
    bool _statsValid = false;
    std::vector<Achievement_t> _achievements;
};

}  // namespace game
