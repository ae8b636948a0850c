/*
 * Events pass from the static lifecycle functions or a direct call into `Track`, which merges in
 * the shared metadata and then logs, queues or sends them. Without a client they are only logged,
 * and without a network they join the offline queue. The first tracked event after the network
 * returns sends the queue ahead of itself. The queue outlives the run through the preference
 * store: it is loaded in `OnCreate` and saved when the game loses focus or quits. Screen, identify
 * and group events bypass the queue and go straight to the client.
 */
#include "services/analytics/SegmentAPI.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/Product.h"
#include "platform/formats/SafeJson.h"
#include "platform/net/Network.h"
#include "platform/storage/PreferenceStore.h"
#include "services/analytics/ContextPlugin.h"
#include "services/startup/Configuration.h"

namespace game {
namespace {

using platform::DumpJson;
namespace PreferenceStore = platform::PreferenceStore;
namespace Product = platform::Product;

/// By action.
constexpr std::array kActionKeys{"Application Opened",    "Application Backgrounded", "Application Closed",
                                 "Application Installed", "Application Updated",      "Game Started",
                                 "Game Onboarding",       "Game Completed",           "InGame Review Clicked",
                                 "InGame Review Viewed",  "InGame Review Submitted"};

Json Named() {
    return {{"gameName", Product::Name()}};
}

Json Versioned() {
    return {{"version", Product::Version()}, {"gameName", Product::Name()}};
}

Json Opened(bool fromBackground) {
    Json properties{{"fromBackground", fromBackground}};
    properties.update(Versioned());
    return properties;
}

}  // namespace

REGISTER_COMPONENT(SegmentAPI);

void SegmentAPI::Describe(Fields<SegmentAPI>& fields) {
    fields.Add("config", &SegmentAPI::config).Add("analyticsEnabled", &SegmentAPI::analyticsEnabled);
}

std::string SegmentAPI::ActionKey(Actions action) {
    // The texts are found by the enum's position, so both lists must keep the same order:
    // `GameStarted` is 5 and gives "Game Started". An action without a text makes `at` throw.
    return kActionKeys.at(static_cast<size_t>(action));
}

std::string SegmentAPI::MetaDataKey(MetaDataKeyNames key) {
    std::string name(EnumName(key));
    // Only the first letter changes, so `GameName` becomes "gameName".
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

void SegmentAPI::OnCreate() {
    // A second copy destroys itself before it loads the stored queue, so those events are held
    // once.
    if (Instance() != this) return Destroy();
    Scenes::KeepAcrossLoads(GetObject());
    LoadOfflineEvents();
}

void SegmentAPI::OnStart() {
    const SegmentAPIConfig options = platform::AnalyticsClient::OptionsFromSettings("publisher");
    // `analytics` stays null here, and that is what the other methods test to see whether sending
    // is off.
    if (!analyticsEnabled || options.url.empty()) return;
    analytics = platform::AnalyticsClient::Create(options);
    analytics->Plugin = ContextPlugin();
}

void SegmentAPI::OnUpdate() {
    if (analytics) analytics->Update();
}

std::string SegmentAPI::GetEventSource() const {
    return config ? config->appConfig.eventSource : "";
}

Json SegmentAPI::ApplyGlobalMetaData(const Json& properties) const {
    // `Track` without properties passes null, which becomes an empty object here so that keys can
    // be added.
    Json merged = properties.is_object() ? properties : Json::object();
    for (const auto& [key, value] : globalMetaData) {
        // `emplace` does not overwrite, so a value the event brings itself wins over the shared
        // one.
        merged.emplace(MetaDataKey(key), std::visit([](const auto& each) { return Json(each); }, value));
    }
    // Assigned, unlike the metadata above, so it replaces any timestamp the caller gave.
    merged[MetaDataKey(MetaDataKeyNames::Timestamp)] = fmt::format("{:%x %X}", fmt::localtime(std::time(nullptr)));
    return merged;
}

void SegmentAPI::Send(const std::string& event, const Json& properties) {
    // Needs a client; both callers check for one first.
    analytics->Send({{"type", "track"}, {"event", event}, {"properties", properties}});
}

void SegmentAPI::Track(Actions name) {
    Track(name, Json());
}

void SegmentAPI::Track(Actions name, const Json& properties) {
    // Merged before the network check, so a queued event carries the time it arose, not the time
    // it is finally sent.
    const Json merged = ApplyGlobalMetaData(properties);
    if (!analytics) {
        return Log::Info(
            "[KovraSegmentTrace] Analytics disabled - Attempted to fire SegmentAPI.Track() with name: {} and "
            "properties: {}",
            EnumName(name), DumpJson(merged));
    }
    if (!platform::Network::IsReachable()) return offlineQueue.Enqueue({ActionKey(name), DumpJson(merged)});
    // The older events go first, which keeps the order in which they arose.
    if (!offlineQueue.events.empty()) ProcessOfflineQueue();
    Send(ActionKey(name), merged);
    Log::Info("[KovraSegmentTrace] Fired SegmentAPI.Track() with name: {} and properties: {}", EnumName(name),
              DumpJson(merged));
}

// The properties are taken by value because the routine resumes a frame later, when a caller's
// temporary would be gone.
Routine SegmentAPI::TrackDelayed(Actions name, Json properties) {
    co_await NextFrame();
    Track(name, properties);
}

void SegmentAPI::Screen(Actions title, const Json& properties) {
    const Json merged = ApplyGlobalMetaData(properties);
    if (!analytics) {
        return Log::Info("Analytics disabled - Attempted to fire SegmentAPI.Screen() with name:{} and properties: {}",
                         EnumName(title), DumpJson(merged));
    }
    analytics->Send({{"type", "screen"}, {"name", ActionKey(title)}, {"category", ""}, {"properties", merged}});
    Log::Info("Fired SegmentAPI.Screen() with title: {} and properties: {}", EnumName(title), DumpJson(merged));
}

void SegmentAPI::Identify(const std::string& userId, const Json& traits) {
    const Json merged = ApplyGlobalMetaData(traits);
    if (analytics) analytics->Send({{"type", "identify"}, {"userId", userId}, {"traits", merged}});
    Log::Info("{} SegmentAPI.Identify() with userId:{} and properties: {}",
              analytics ? "Fired" : "Analytics disabled - Attempted to fire", userId, DumpJson(merged));
}

Routine SegmentAPI::IdentifyDelayed(std::string userId, Json traits) {
    co_await NextFrame();
    Identify(userId, traits);
}

void SegmentAPI::Group(const std::string& groupId, const Json& traits) {
    if (analytics) analytics->Send({{"type", "group"}, {"groupId", groupId}, {"traits", ApplyGlobalMetaData(traits)}});
}

void SegmentAPI::LoadOfflineEvents() {
    const std::string stored = PreferenceStore::GetString(EnumName(DataKeys::OfflineSegmentQueue));
    try {
        // The queue is assigned only after the whole text has been read, so a damaged one leaves
        // it as it was.
        if (!stored.empty()) offlineQueue = SegmentOfflineEventQueue::Deserialize(stored);
    } catch (const std::runtime_error& fault) {
        Log::Error("[Offline] Couldn't deserialize offline queue: {}", stored);
        Log::Error("[Offline] {}", fault.what());
    }
}

void SegmentAPI::SaveOfflineEvents() const {
    // Nothing is written for an empty queue; removing the stored copy is left to
    // `ClearOfflineQueue`.
    if (offlineQueue.events.empty()) return;
    try {
        // If an event is too large, `Serialize` throws before the store is touched, and the text
        // saved earlier remains.
        PreferenceStore::SetString(EnumName(DataKeys::OfflineSegmentQueue), offlineQueue.Serialize());
    } catch (const std::length_error& fault) {
        Log::Error("[OFFLINE] {}", fault.what());
    }
}

void SegmentAPI::ProcessOfflineQueue() {
    if (!analytics) return;
    Log::Info("[KovraSegmentTrace][OFFLINE] Processing Offline Queue {}", offlineQueue.events.size());
    for (const SegmentOfflineEvent& event : offlineQueue.events) {
        Log::Info("[KovraSegmentTrace][OFFLINE] {}:{}", event.ActionKey, event.PropertiesString);
        // Sent as stored, without merging the metadata again, since `Track` did that before
        // queueing.
        Send(event.ActionKey, event.Properties());
    }
    analytics->Update();  // The client has them on disk before they are forgotten here.
    ClearOfflineQueue();
}

void SegmentAPI::ClearOfflineQueue() {
    // Memory and store are cleared together; otherwise the next run would load and send the same
    // events again.
    offlineQueue = {};
    PreferenceStore::DeleteKey(EnumName(DataKeys::OfflineSegmentQueue));
}

Routine SegmentAPI::CheckForApplicationUpdate() {
    // Leaving before the version is written means that an install or update is still noticed by a
    // later call.
    if (!Instance()) co_return;
    const std::string_view key = EnumName(DataKeys::AppVersion);
    // Both answers must be read before the new version is written over the old one. No stored
    // version counts as an install; "1.0" stored against a current "1.1" counts as an update.
    const bool installed = PreferenceStore::HasKey(key);
    const bool changed = PreferenceStore::GetString(key) != Product::Version();
    PreferenceStore::SetString(key, Product::Version());
    Log::Info("[KovraSegmentTrace][SegmentAPI] CheckForApplicationUpdate prev {}",
              installed ? "installed" : "not installed");
    if (!installed) co_await Instance()->TrackDelayed(Actions::ApplicationInstalled, Versioned());
    if (installed && changed) co_await Instance()->TrackDelayed(Actions::ApplicationUpdated, Named());
}

void SegmentAPI::TrackOpened() {
    Log::Info("[KovraSegmentTrace][SegmentAPI] TrackOpened called");
    if (Instance()) Instance()->Track(Actions::ApplicationOpened, Opened(true));
}

Routine SegmentAPI::TrackOpenedDelayed(bool fromBackground) {
    Log::Info("[KovraSegmentTrace][SegmentAPI] TrackOpenedDelayed called");
    if (Instance()) co_await Instance()->TrackDelayed(Actions::ApplicationOpened, Opened(fromBackground));
}

void SegmentAPI::TrackLostFocus() {
    if (Instance()) Instance()->Track(Actions::ApplicationBackgrounded, Named());
}

void SegmentAPI::OnBackgrounded() {
    // The order matters: the event may itself join the queue, the queue is then written to the
    // preferences, and the preferences are saved last.
    TrackLostFocus();
    if (Instance()) Instance()->SaveOfflineEvents();
    PreferenceStore::Save();
}

void SegmentAPI::TrackQuit() {
    if (!Instance()) return;
    Instance()->Track(Actions::ApplicationClosed, Named());
    // Comes after the closing event so that, offline, it is saved with the others.
    Instance()->SaveOfflineEvents();
}

void SegmentAPI::OnApplicationFocus(bool focused) {
    // Until `TakeOverLifecycle` is called the start-up scene reports these changes, and acting
    // here too would count them twice.
    if (!_ownsLifecycle) return;
    if (!focused) return OnBackgrounded();
    // An installed or updated event waits a frame, so the opened event below goes ahead of it.
    StartRoutine(CheckForApplicationUpdate());
    TrackOpened();
}

void SegmentAPI::OnApplicationQuit() {
    if (_ownsLifecycle) TrackQuit();
}

}  // namespace game
