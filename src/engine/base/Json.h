/// The JSON type, declared only: a .cpp that looks inside a value includes <nlohmann/json.hpp> itself.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Keeps keys in file order, which carries meaning in scenes and level files.
using Json = nlohmann::ordered_json;

}  // namespace engine
