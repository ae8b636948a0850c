/*
 * Passes each message to a coloured logger on standard error and then to the registered listeners,
 * in the order they were created. A listener puts itself on a shared list when built and takes
 * itself off when destroyed.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

bool consoleEnabled = true;
int errorCount = 0;

// Built on first use, so a listener that is itself a static object can register before this file's
// variables are set up.
std::vector<const Listener::Callback*>& Listeners() {
    static std::vector<const Listener::Callback*> listeners;
    return listeners;
}

spdlog::logger MakeConsole() {
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%^%l%$: %v");
    return console;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Write(Level level, std::string_view message) {
    static spdlog::logger console = MakeConsole();
    if (level == Level::Error) ++errorCount;
    if (consoleEnabled) console.log(ConsoleLevel(level), message);
    // Loops over a copy, so a callback that creates a listener cannot invalidate the iteration.
    for (const Listener::Callback* listener : std::vector(Listeners())) (*listener)(level, message);
}

void SetConsoleEnabled(bool enabled) {
    consoleEnabled = enabled;
}

bool IsConsoleEnabled() {
    return consoleEnabled;
}

int ErrorCount() {
    return errorCount;
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
    Listeners().push_back(&_callback);
}

Listener::~Listener() {
    std::erase(Listeners(), &_callback);
}

}  // namespace engine::Log
