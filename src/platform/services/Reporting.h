/// Crash and log reporting. Ours stays on the machine: it appends to "reports.log" in the data folder.
#pragma once

#include <optional>
#include <string>

namespace platform {

/// Our client acts on the first four. The rest are kept in the settings file for a client that uploads.
struct ReportingSettings {
    bool enabled = true;
    bool crashReportingEnabled = true;
    bool forwardEngineLogs = true;
    int remoteLogThreshold = 3;  ///< The lowest level kept: 1 is information, 3 a warning and 4 an error.

    std::optional<std::string> env, serviceName;
    int batchSize = 1;
    int uploadFrequency = 1;
    int batchProcessingLevel = 1;
    bool rumEnabled = true;
    bool automaticSceneTracking = true;
    float sessionSampleRate = 100.f;
    float traceSampleRate = 100.f;
    int traceContextInjection = 0;
    int sdkVerbosity = 1;
    float telemetrySampleRate = 20.f;

    /// Indented, with camel-case names and without what is unset.
    std::string ToJson() const;
};

namespace Reporting {

void Configure(const ReportingSettings& settings);
/// Nothing is reported before this.
void GrantTrackingConsent();

}  // namespace Reporting
}  // namespace platform
