/// The client of the desktop store that the program was started from. There is none unless one is installed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace platform {

class StoreClient {
public:
    enum class Result { OK = 1, Fail = 2, InvalidParam = 8 };
    using GameId = std::uint64_t;

    virtual ~StoreClient() = default;

    /// The initialised client, or null.
    static StoreClient* Current() { return _current.get(); }
    static void Install(std::unique_ptr<StoreClient> client) { _current = std::move(client); }

    /// The signed-in user.
    virtual std::uint64_t UserId() const = 0;
    virtual GameId AppId() const { return 0; }
    /// None when the store does not know the achievement.
    virtual std::optional<bool> IsAchieved(const std::string& /*id*/) const { return std::nullopt; }
    /// Its "name" or "desc".
    virtual std::string DisplayAttribute(const std::string& /*id*/, const std::string& /*key*/) const { return {}; }

    engine::Event<GameId, Result> OnUserStatsReceived, OnUserStatsStored;
    /// `maximum` is 0 when the achievement was unlocked.
    engine::Event<GameId, const std::string& /*name*/, int /*current*/, int /*maximum*/> OnAchievementStored;

private:
    static inline std::unique_ptr<StoreClient> _current;
};

}  // namespace platform
