/*
 * Tracks whether a renderer's material is shared or its private copy.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Renderer, Drawable);

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    // Handing back the private copy keeps it owned; a different material makes the next
    // OwnMaterial() copy afresh.
    _ownsMaterial = _ownsMaterial && material == _material;
    _material = std::move(material);
}

const MaterialPtr& Renderer::OwnMaterial() {
    if (!_ownsMaterial) _material = CurrentMaterial().Copy();
    _ownsMaterial = true;
    return _material;
}

}  // namespace engine
