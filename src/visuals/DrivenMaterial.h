/// Finds the material whose parameters a component is to drive.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace game {

/// An interface image's material, shared with every image that uses it; otherwise the renderer's own copy. None when
/// the object has neither.
MaterialPtr DrivenMaterial(const Object& object);

}  // namespace game
