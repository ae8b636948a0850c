/// A channel for usage events, and our own client for one, which posts them as JSON batches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Json.h"

namespace platform {

class AnalyticsClient {
public:
    struct Options {
        std::string channel;  ///< Named in each batch, and in the file where unsent events wait.
        std::string url;
        std::string writeKey;
        int flushAt = 1;             ///< Sends once this many events wait...
        float flushInterval = 10.f;  ///< ...and otherwise, or after a refusal, this many seconds after the last try.
    };

    /// From the settings "analyticsUrl", "analyticsWriteKey", "flushAt" and "flushInterval".
    static Options OptionsFromSettings(std::string channel);

    /// Beyond this many unsent events, the oldest are dropped.
    static constexpr size_t kMostKept = 1000;

    /// Posts {"channel": ..., "batch": [...]}. Events wait in the data folder until the server has accepted them; each
    /// has a "messageId" by which it can spot one that was sent again because its answer was lost.
    static std::unique_ptr<AnalyticsClient> Create(Options options);

    virtual ~AnalyticsClient() = default;

    /// An object with a "type" and whatever that type carries.
    virtual void Send(engine::Json event) = 0;
    /// Once a frame.
    virtual void Update() = 0;

    /// Runs first on every event.
    std::function<void(engine::Json& event)> Plugin;
};

}  // namespace platform
