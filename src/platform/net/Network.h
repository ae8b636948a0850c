/// Whether the machine is on a network. It asks the system, and sends nothing.
#pragma once

#include <optional>

namespace platform::Network {

bool IsReachable();

/// Answers in the system's place until cleared, so that being offline can be rehearsed.
void Pretend(std::optional<bool> reachable);

}  // namespace platform::Network
