/// Values that the publisher can change after release: one flat JSON object, fetched from the setting
/// "remoteConfigUrl".
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/scene/Routine.h"

namespace platform {

class RemoteConfig {
public:
    using Value = std::variant<bool, int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class FetchStatus { Pending, Success, Failure };

    /// Only these keys are taken from an answer, and only with the types they have here.
    void SetDefaults(Values defaults) { _active = std::move(defaults); }
    /// Ends within 5 s of real time; at once, as a failure, when no address is set.
    engine::Routine Fetch();
    /// Puts the fetched values in force.
    void Activate();

    FetchStatus LastFetchStatus() const { return _status; }

    template <class T>
    const T& Get(const std::string& key) const {
        return std::get<T>(_active.at(key));
    }

private:
    bool Read(const std::string& answer);

    Values _active, _fetched;
    FetchStatus _status = FetchStatus::Pending;
};

}  // namespace platform
