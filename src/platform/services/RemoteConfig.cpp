#include "platform/services/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Settings.h"
#include "platform/formats/SafeJson.h"
#include "platform/net/HttpRequest.h"

namespace platform {
namespace {

std::optional<RemoteConfig::Value> ToValue(const engine::Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && std::abs(json.get<double>()) <= INT_MAX) return json.get<int>();
    return std::nullopt;
}

}  // namespace

engine::Routine RemoteConfig::Fetch() {
    const std::string url = Settings::Get("remoteConfigUrl");
    _status = url.empty() ? FetchStatus::Failure : FetchStatus::Pending;
    if (url.empty()) co_return;

    const HttpRequest::Options options{url};
    HttpRequest request(options);
    while (request.Poll() == HttpRequest::State::Pending) co_await engine::NextFrame();
    const bool usable = request.Poll() == HttpRequest::State::Succeeded && Read(request.Answer());
    _status = usable ? FetchStatus::Success : FetchStatus::Failure;
}

bool RemoteConfig::Read(const std::string& answer) {
    const engine::Json values = ParseShallowJson(answer);
    if (!values.is_object()) return false;
    for (const auto& [key, fallback] : _active) {
        const std::optional<Value> value = values.contains(key) ? ToValue(values[key]) : std::nullopt;
        if (value && value->index() == fallback.index()) _fetched[key] = *value;
    }
    return true;
}

void RemoteConfig::Activate() {
    for (auto& [key, value] : std::exchange(_fetched, {})) _active[key] = std::move(value);
}

}  // namespace platform
