/// Loads the publisher's remote configuration at start-up, and says whether this version is too old to run.
#pragma once

#include <filesystem>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Reporting.h"

namespace game::KestrelDemo {

namespace DatadogConfigHelper {

/// Where the reporting settings that came with the configuration are kept.
std::filesystem::path CachedResourceAssetFullPath();

}  // namespace DatadogConfigHelper

class FirebaseController : public Component {
public:
    using Dictionary = std::map<std::string, std::variant<std::string, std::vector<std::string>>>;

    static constexpr char MIN_APP_VERSION[] = "MinAppVersion";
    static constexpr char COUNTRY_CODES[] = "CountryCodes";

    static platform::RemoteConfig::Values GetRemoteConfigDefaults();
    /// Part by part, as numbers. A part that is missing or is no number counts as 0.
    static bool IsOlder(std::string_view version, std::string_view minimum);

    /// The values are in force, or the fetch has failed.
    bool IsReady() const { return _configFlowComplete; }
    bool AppUpdateRequired() const;
    const Dictionary& RemoteConfigDictionary() const { return _firebaseRemoteConfigDictionary; }

private:
    void OnStart() override { StartRoutine(LoadConfiguration()); }

    Routine LoadConfiguration();
    void OnFetchRemoteConfigDataComplete();
    void ApplyRemoteConfig();
    void SaveDataToCache() const;

    platform::RemoteConfig _remote;
    platform::ReportingSettings _dataDogSettings;
    Dictionary _firebaseRemoteConfigDictionary;
    std::string _minAppVersion = "1.0";
    std::vector<std::string> _countryCodes;
    bool _configFlowComplete = false;
};

}  // namespace game::KestrelDemo
