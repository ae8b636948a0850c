/*
 * Holds a drawable's sorting layer as a distance from "Default", and turns it into a name or back
 * through the project's list of layers. The list and the index of "Default" are looked up on first
 * use and then kept, so later lookups do not read the project again.
 */
#include "engine/render/Drawable.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const std::vector<std::string>& LayerNames() {
    static const auto names = Resources::ReadJson("project").at("sortingLayers").get<std::vector<std::string>>();
    return names;
}

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end()) throw ResourceError(fmt::format("no sorting layer \"{}\"", name));
    return static_cast<int>(found - LayerNames().begin());
}

int DefaultIndex() {
    static const int index = IndexOf("Default");
    return index;
}

}  // namespace

REGISTER_COMPONENT(Drawable);

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("sortingLayer", &Drawable::SortingLayer, &Drawable::SetSortingLayer)
        .Add("sortingOrder", &Drawable::_sortingOrder);
}

const std::string& Drawable::SortingLayer() const {
    return LayerNames()[DefaultIndex() + _sortingLayer];
}

void Drawable::SetSortingLayer(std::string_view name) {
    _sortingLayer = IndexOf(name) - DefaultIndex();
}

void Drawable::SetSortingLayerId(int id) {
    // With "Default" at index 2 of 5 layers, ids from -2 to 2 are kept and 3 becomes 0.
    // `SortingLayer` indexes the list without a check and relies on this.
    _sortingLayer = id >= -DefaultIndex() && id < std::ssize(LayerNames()) - DefaultIndex() ? id : 0;
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask.Contains(GetObject()->Layer());
}

}  // namespace engine
