/// A glare at its object's place, with ghosts of it strung through the middle of the view.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class LensFlare : public Renderer {
public:
    static void Describe(Fields<LensFlare>& fields);

    void Draw(DrawList& list) override;

    float Brightness = 1.f;  ///< Sets both its size and its strength; 0 hides it.
    Color Tint;
    float Size = 1.f;  ///< The glare's width at brightness 1, in view heights.
    SpritePtr Glare;
    SpritePtr Ghost;
};

}  // namespace engine
