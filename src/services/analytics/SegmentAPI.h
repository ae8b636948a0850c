/// The publisher's analytics channel: named events with shared metadata, kept while the device is offline.
#pragma once

#include <map>
#include <memory>
#include <variant>

#include "core/Singleton.h"
#include "platform/services/AnalyticsClient.h"
#include "services/analytics/SegmentOfflineEventQueue.h"

namespace game {

namespace KestrelDemo {
class Configuration;
}

enum class Actions {
    ApplicationOpened,
    ApplicationBackgrounded,
    ApplicationClosed,
    ApplicationInstalled,
    ApplicationUpdated,
    GameStarted,
    GameOnboarding,
    GameCompleted,
    InGameReviewClicked,
    InGameReviewViewed,
    InGameReviewSubmitted,
};

enum class MetaDataKeyNames { GameName, GameId, Timestamp, FromBackground, Version, PackageName, EventSource };

/// The address, write key and batching are an operator's to set, so they come from the settings.
using SegmentAPIConfig = platform::AnalyticsClient::Options;

/// Keys of the platform's own preference store.
enum class DataKeys { AppVersion, OfflineSegmentQueue };

/// Made in the start-up scene and kept for the run. Without an address in the settings, events are only logged.
class SegmentAPI : public Singleton<SegmentAPI> {
public:
    static void Describe(Fields<SegmentAPI>& fields);

    /// The texts that are sent.
    static std::string ActionKey(Actions action);
    static std::string MetaDataKey(MetaDataKeyNames key);

    // The application's life. Each does nothing in a run that skipped the start-up scene.
    static Routine CheckForApplicationUpdate();
    static void TrackOpened();
    static Routine TrackOpenedDelayed(bool fromBackground);
    static void TrackLostFocus();
    static void TrackQuit();
    /// All that losing the focus calls for: the event, and saving whatever waits.
    static void OnBackgrounded();

    void Track(Actions name);
    void Track(Actions name, const Json& properties);
    Routine TrackDelayed(Actions name, Json properties);
    void Screen(Actions title, const Json& properties);
    void Identify(const std::string& userId, const Json& traits);
    Routine IdentifyDelayed(std::string userId, Json traits);
    void Group(const std::string& groupId, const Json& traits);

    /// A text is kept only if the key has no value yet.
    void SetGlobalMetaData(MetaDataKeyNames key, const std::string& value) { globalMetaData.emplace(key, value); }
    void SetGlobalMetaData(MetaDataKeyNames key, int value) { globalMetaData[key] = value; }
    std::string GetEventSource() const;

    void SaveOfflineEvents() const;
    void ProcessOfflineQueue();
    void ClearOfflineQueue();

    /// From now on this reports focus and quitting itself; until then the start-up scene does.
    void TakeOverLifecycle() { _ownsLifecycle = true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void LoadOfflineEvents();
    Json ApplyGlobalMetaData(const Json& properties) const;
    void Send(const std::string& event, const Json& properties);

    Ref<KestrelDemo::Configuration> config;
    bool analyticsEnabled = true;

    std::unique_ptr<platform::AnalyticsClient> analytics;
    std::map<MetaDataKeyNames, std::variant<int, std::string>> globalMetaData;
    SegmentOfflineEventQueue offlineQueue;
    bool _ownsLifecycle = false;
};

}  // namespace game
