/// The light that hangs between a fence's posts, and the glow on the ground under it.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace game {

/// Seen end on, a fence that runs up the screen has no face to show; its glow on the ground is what marks it then.
class FenceVeil : public Renderer {
public:
    static void Describe(Fields<FenceVeil>& fields);

    void Draw(DrawList& list) override;

private:
    void OnUpdate() override;

    Ref<Transform> _from, _to;
    SpritePtr _sheet;  ///< Stretched from end to end, like the next.
    SpritePtr _band;
    Color _color;
    float _raised = 1.f;  ///< From 0 to about 1, for an animation to drive.
};

}  // namespace game
