/// The named layers of "project.json". An object's layer decides which cameras see it and what it collides with.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Layers {

/// Throws `ResourceError` for an unknown name.
int Index(std::string_view name);
const std::vector<std::string>& Names();

}  // namespace Layers

/// A set of layers: all of them unless told otherwise. In a scene file, a list of names, or of "!Name"s to leave out.
struct LayerMask {
    std::uint32_t bits = UINT32_MAX;

    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1); }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
