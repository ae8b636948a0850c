/// A colour wipe whose front an animation moves, in place of the game controller.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace game {

class RecolourManualAnimation : public Component {
public:
    static void Describe(Fields<RecolourManualAnimation>& fields);

    float _yOffset = 0.f;  ///< The front's height: 0 at the bottom of the picture, 1 at its top.

private:
    void OnCreate() override;
    void OnUpdate() override;

    MaterialPtr _material;
};

/// Does nothing; scenes may carry it.
class AlphaCutOff_ColorFadeInScript : public Component {};

}  // namespace game
