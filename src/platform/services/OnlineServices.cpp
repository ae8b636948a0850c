#include "platform/services/OnlineServices.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "platform/services/AnalyticsClient.h"

namespace platform::OnlineServices {
namespace {

struct State {
    std::string environment;
    std::unique_ptr<AnalyticsClient> client;
} state;

void Update() {
    if (state.client) state.client->Update();
}

const engine::FrameTask updateTask{engine::Phase::FrameEnd, &Update};
const engine::FrameTask resetTask{engine::Phase::Reset, [] { state = {}; }};

}  // namespace

void Initialize(const std::string& environment) {
    state = {environment};
    if (!Settings::Get("analyticsUrl").empty())
        state.client = AnalyticsClient::Create(AnalyticsClient::OptionsFromSettings("engine"));
}

Result SendCustomEvent(const std::string& name, const engine::Json& parameters) {
    if (state.environment.empty()) return Result::NotInitialized;
    if (!state.client) return Result::AnalyticsDisabled;
    state.client->Send(
        {{"type", "track"}, {"event", name}, {"properties", parameters}, {"environment", state.environment}});
    return Result::Ok;
}

}  // namespace platform::OnlineServices
