/// The service that keeps a player's achievements and scores.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace platform {

/// An answer may come at once or in a later frame.
class GamesService {
public:
    struct Achievement {
        std::string id;
        double percentCompleted = 0.;
        bool completed = false;
    };
    using Answer = std::function<void(bool success)>;

    /// Unless another was installed, a local player whose records are in "games-service.json" in the data folder.
    static GamesService& Current();
    static void Install(std::unique_ptr<GamesService> service);

    virtual ~GamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Answer answer) = 0;
    /// Those with any progress.
    virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) = 0;
    /// What is stored never falls, and never passes 100.
    virtual void ReportProgress(const std::string& id, double percent, Answer answer) = 0;
    /// The best is kept.
    virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) = 0;

    /// A service without a view of its own leaves it to whoever listens.
    virtual void ShowAchievementsUI() { OnViewWanted(); }
    engine::Event<> OnViewWanted;
    engine::Event<const Achievement&> OnProgressStored;
};

}  // namespace platform
