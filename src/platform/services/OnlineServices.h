/// The engine's own analytics channel, which posts to the setting "analyticsUrl" once it has been started.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace platform::OnlineServices {

enum class Result { Ok, NotInitialized, AnalyticsDisabled };

/// `environment` goes with every event.
void Initialize(const std::string& environment);

Result SendCustomEvent(const std::string& name, const engine::Json& parameters);

}  // namespace platform::OnlineServices
