/// JSON for texts that come from outside, or go there: neither call can fail or exhaust the stack.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace platform {

/// Null for a text that is malformed, or nested more than a few levels deep.
engine::Json ParseShallowJson(std::string_view text);

/// On one line. Bytes that are not UTF-8 are replaced.
std::string DumpJson(const engine::Json& json);

}  // namespace platform
