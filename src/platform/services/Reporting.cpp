#include "platform/services/Reporting.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Names.h"
#include "engine/scene/World.h"
#include "platform/storage/DataFolder.h"

namespace platform {

std::string ReportingSettings::ToJson() const {
    engine::Json json{{"enabled", enabled},
                      {"batchSize", batchSize},
                      {"uploadFrequency", uploadFrequency},
                      {"batchProcessingLevel", batchProcessingLevel},
                      {"crashReportingEnabled", crashReportingEnabled},
                      {"forwardEngineLogs", forwardEngineLogs},
                      {"remoteLogThreshold", remoteLogThreshold},
                      {"rumEnabled", rumEnabled},
                      {"automaticSceneTracking", automaticSceneTracking},
                      {"sessionSampleRate", sessionSampleRate},
                      {"traceSampleRate", traceSampleRate},
                      {"traceContextInjection", traceContextInjection},
                      {"sdkVerbosity", sdkVerbosity},
                      {"telemetrySampleRate", telemetrySampleRate}};
    if (env) json["env"] = *env;
    if (serviceName) json["serviceName"] = *serviceName;
    return json.dump(2);
}

namespace Reporting {
namespace {

namespace Log = engine::Log;

/// The log starts afresh when it has grown past this many bytes.
constexpr std::uintmax_t kLargestLog = 1 << 20;
constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

ReportingSettings settings;
std::string logFile;
std::optional<Log::Listener> listener;
std::array<struct sigaction, NSIG> earlierHandlers;

void Append(Log::Level level, std::string_view message) {
    const int number = level == Log::Level::Error ? 4 : level == Log::Level::Warning ? 3 : 1;
    if (!settings.enabled || !settings.forwardEngineLogs || number < settings.remoteLogThreshold) return;
    std::error_code absent;
    const bool fresh = std::filesystem::file_size(logFile, absent) > kLargestLog;
    std::ofstream(logFile, fresh ? std::ios::trunc : std::ios::app)
        << fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), engine::EnumName(level), message);
}

void OnCrash(int signal) {
    if (settings.enabled && settings.crashReportingEnabled) {
        constexpr std::string_view kHeading = "Crashed at:\n";
        std::array<void*, 64> frames;
        const int file = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
        if (write(file, kHeading.data(), kHeading.size()) > 0) {
            backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
        }
    }
    sigaction(signal, &earlierHandlers[signal], nullptr);
    raise(signal);
}

void Stop() {
    if (!listener) return;
    listener.reset();
    settings = {};
    for (const int signal : kCrashSignals) sigaction(signal, &earlierHandlers[signal], nullptr);
}

const engine::FrameTask resetTask{engine::Phase::Reset, &Stop};

}  // namespace

void Configure(const ReportingSettings& newSettings) {
    settings = newSettings;
}

void GrantTrackingConsent() {
    if (listener) return;
    std::error_code unwritable;
    std::filesystem::create_directories(DataFolder::Get(), unwritable);
    logFile = DataFolder::Get() / "reports.log";
    listener.emplace(&Append);

    void* frame = nullptr;
    backtrace(&frame, 1);  // Its first call loads a library, which a signal handler must not do.
    struct sigaction handler {};
    handler.sa_handler = &OnCrash;
    for (const int signal : kCrashSignals) sigaction(signal, &handler, &earlierHandlers[signal]);
}

}  // namespace Reporting
}  // namespace platform
