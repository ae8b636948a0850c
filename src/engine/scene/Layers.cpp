/*
 * Turns layer names into indices and bit masks. An index is a name's position in the project's
 * list, which is read once, on first use.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"

namespace engine {

const std::vector<std::string>& Layers::Names() {
    static const auto names = Resources::ReadJson("project").at("layers").get<std::vector<std::string>>();
    return names;
}

int Layers::Index(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) throw ResourceError(fmt::format("unknown layer \"{}\"", name));
    return static_cast<int>(found - Names().begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    // Each name sets the bit of its index: layers 0 and 3 give 1 + 8 = 9.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

}  // namespace engine
