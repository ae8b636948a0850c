/*
 * Picks the material to drive, trying the image first, so an object with both never touches its
 * renderer.
 */
#include "visuals/DrivenMaterial.h"

#include "engine/ui/Image.h"

namespace game {

MaterialPtr DrivenMaterial(const Object& object) {
    if (const Image* image = object.Get<Image>()) return image->SharedMaterial();
    Renderer* renderer = object.Get<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

}  // namespace game
