/*
 * Fetches the remote configuration once at start-up, turns it into reporting settings, a minimum
 * version and country codes, and writes the reporting settings to a file. LoadConfiguration sets
 * the defaults, awaits the fetch and passes on to OnFetchRemoteConfigDataComplete, which
 * activates, applies and saves in that order. Controller polls IsReady and then asks
 * AppUpdateRequired, so the ready flag has to be raised last, on success and on failure alike.
 */
#include "services/startup/FirebaseController.h"

#include <fmt/chrono.h>

#include "core/tools/TextTools.h"
#include "engine/scene/Fields.h"
#include "platform/Product.h"
#include "platform/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace game::KestrelDemo {
namespace {

using namespace std::string_literals;
using platform::RemoteConfig;

std::string LogForwardingKey() {
    return platform::Settings::Get("logForwardingKey");
}

// A part that does not parse becomes 0 and keeps its place, so the parts after it still line up:
// "1.x.3" gives {1, 0, 3} if "x" is no number.
std::vector<int> VersionParts(std::string_view version) {
    std::vector<int> parts;
    for (const auto& part : TextTools::Split(version, ".")) parts.push_back(TextTools::ParseInt(part).value_or(0));
    return parts;
}

}  // namespace

REGISTER_COMPONENT(FirebaseController);

std::filesystem::path DatadogConfigHelper::CachedResourceAssetFullPath() {
    return platform::DataFolder::Get() / "DatadogConfigurationOptions.json";
}

RemoteConfig::Values FirebaseController::GetRemoteConfigDefaults() {
    // Values that ApplyRemoteConfig reads have the type here that it asks for. The s suffix makes
    // a std::string of a literal, and the sample rates are ints that are turned into floats on
    // reading.
    return {{"EnableDatadog", true},
            {"ClientToken", ""s},
            {"Env", ""s},
            {"ServiceName", ""s},
            {"DatadogSite", 0},
            {"BatchSize", 1},
            {"UploadFrequency", 1},
            {"BatchProcessingLevel", 1},
            {"EnableCrashReporting", true},
            {LogForwardingKey(), true},
            {"RemoteLogThreshold", 3},
            {"EnableRUM", true},
            {"EnableAutomaticSceneTracking", true},
            {"RUMApplicationId", ""s},
            {"SessionSampleRate", 100},
            {"TraceSampleRate", 100},
            {"TraceContextInjection", 0},
            {"SDKVerbosity", 1},
            {"TelemetrySampleRate", 20},
            {MIN_APP_VERSION, "1.0"s},
            {COUNTRY_CODES, "IN,BR"s}};
}

bool FirebaseController::IsOlder(std::string_view version, std::string_view minimum) {
    std::vector<int> have = VersionParts(version), need = VersionParts(minimum);
    // Both lists are padded with zeros to the longer length, because a vector that is a prefix of
    // another compares as less: unpadded, "1" would be older than "1.0". The comparison then goes
    // part by part as numbers, so "1.2" is older than "1.10", since 2 < 10. Equal versions are not
    // older.
    have.resize(std::max(have.size(), need.size()));
    need.resize(have.size());
    return have < need;
}

bool FirebaseController::AppUpdateRequired() const {
    return IsOlder(platform::Product::Version(), _minAppVersion);
}

Routine FirebaseController::LoadConfiguration() {
    try {
        Log::Info("FirebaseController.Start: Firebase Initialized.");
        _remote.SetDefaults(GetRemoteConfigDefaults());
        Log::Info("FirebaseController.Start: Fetching remote config data...");
        co_await _remote.Fetch();
        OnFetchRemoteConfigDataComplete();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
    // Stands after the catch so that a failed fetch raises it too; otherwise the splash loop in
    // Controller would wait for good. After such a failure _minAppVersion is still "1.0", and
    // versions from 1.0 on go through to the game.
    _configFlowComplete = true;
}

void FirebaseController::OnFetchRemoteConfigDataComplete() {
    constexpr std::string_view kWhere = "FirebaseController.OnFetchRemoteConfigDataComplete";
    // Without a successful fetch nothing is applied: the reporting settings, the minimum version
    // and the dictionary keep their former values, and no file is written.
    if (_remote.LastFetchStatus() != RemoteConfig::FetchStatus::Success) {
        return Log::Info("{}: Unsuccessful fetch - LastFetchStatus: {}.", kWhere, EnumName(_remote.LastFetchStatus()));
    }
    // Comes before ApplyRemoteConfig, which reads its values through _remote.
    _remote.Activate();
    Log::Info("{}: Remote data loaded and ready for use. Last fetch time {:%x %X}.", kWhere,
              fmt::localtime(std::time(nullptr)));
    ApplyRemoteConfig();
    SaveDataToCache();
}

void FirebaseController::ApplyRemoteConfig() {
    const auto rate = [this](const char* key) { return static_cast<float>(_remote.Get<int>(key)); };
    // The log forwarding key is itself a setting, so it is taken from the same function here and
    // in the defaults; the two must agree.
    _dataDogSettings = {.enabled = _remote.Get<bool>("EnableDatadog"),
                        .crashReportingEnabled = _remote.Get<bool>("EnableCrashReporting"),
                        .forwardEngineLogs = _remote.Get<bool>(LogForwardingKey()),
                        .remoteLogThreshold = _remote.Get<int>("RemoteLogThreshold"),
                        .env = _remote.Get<std::string>("Env"),
                        .serviceName = _remote.Get<std::string>("ServiceName"),
                        .batchSize = _remote.Get<int>("BatchSize"),
                        .uploadFrequency = _remote.Get<int>("UploadFrequency"),
                        .batchProcessingLevel = _remote.Get<int>("BatchProcessingLevel"),
                        .rumEnabled = _remote.Get<bool>("EnableRUM"),
                        .automaticSceneTracking = _remote.Get<bool>("EnableAutomaticSceneTracking"),
                        .sessionSampleRate = rate("SessionSampleRate"),
                        .traceSampleRate = rate("TraceSampleRate"),
                        .traceContextInjection = _remote.Get<int>("TraceContextInjection"),
                        .sdkVerbosity = _remote.Get<int>("SDKVerbosity"),
                        .telemetrySampleRate = rate("TelemetrySampleRate")};
    platform::Reporting::Configure(_dataDogSettings);

    _minAppVersion = _remote.Get<std::string>(MIN_APP_VERSION);
    const auto codes = TextTools::Split(_remote.Get<std::string>(COUNTRY_CODES), ",");
    _countryCodes.assign(codes.begin(), codes.end());
    // The version goes in as one string and the codes as a list, the two alternatives of
    // Dictionary's variant.
    _firebaseRemoteConfigDictionary = {{MIN_APP_VERSION, _minAppVersion}, {COUNTRY_CODES, _countryCodes}};
}

void FirebaseController::SaveDataToCache() const {
    const std::string json = _dataDogSettings.ToJson();
    const std::filesystem::path file = DatadogConfigHelper::CachedResourceAssetFullPath();
    Log::Info("FirebaseController.SaveDataToCache: {}\nPath: {}", json, file.string());
    platform::Files::WriteAtomically(file, json);
}

}  // namespace game::KestrelDemo
