/// Adds to every one of the publisher's events where it came from: the application, device, screen and locale.
#pragma once

#include <memory>

#include "engine/base/Json.h"

namespace game {

class ContextPlugin {
public:
    /// Takes the application's, device's and screen's details as they are now.
    ContextPlugin();

    void operator()(engine::Json& event) const;

private:
    std::shared_ptr<const engine::Json> globalContextData;
};

}  // namespace game
