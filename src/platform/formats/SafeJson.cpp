/*
 * Turns the JSON library's exceptions into plain results: null for a bad text, replacement
 * characters for bad bytes.
 */
#include "platform/formats/SafeJson.h"

#include <nlohmann/json.hpp>

namespace platform {

using engine::Json;

Json ParseShallowJson(std::string_view text) {
    constexpr int kDeepest = 16;
    try {
        // The outermost value has depth 0. Throwing is what stops the parser at depth 17; the
        // catch below makes it null.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kDeepest) throw std::length_error("nested too deeply");
            return true;
        });
    } catch (const std::exception&) {
        return {};
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
