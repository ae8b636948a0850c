/// A drawable in the world that is painted with a material.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The material as it stands, which others may be using too. None means the renderer's default.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material);
    /// A material that this renderer alone uses, copied from the shared one on the first call. Never null.
    const MaterialPtr& OwnMaterial();

protected:
    /// What to draw with: the material, or the default when there is none.
    const Material& CurrentMaterial() const { return _material ? *_material : DefaultMaterial(); }
    virtual const Material& DefaultMaterial() const { return Material::Default(); }

private:
    MaterialPtr _material;
    bool _ownsMaterial = false;
};

}  // namespace engine
