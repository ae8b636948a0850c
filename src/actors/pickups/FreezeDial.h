/// A ring that runs down like a clock while a freeze lasts. Enemies wear one, since that is where the player looks.
#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class FreezeDial : public Renderer {
public:
    static void Describe(Fields<FreezeDial>& fields);

    void Draw(DrawList& list) override;

private:
    Ref<SpriteRenderer> _wearer;  ///< The ring comes and goes with it.
    SpritePtr _track;             ///< The whole ring, dark.
    SpritePtr _fill;              ///< White, and of the same size.
    float _diameter = 2.6f;
};

}  // namespace game
