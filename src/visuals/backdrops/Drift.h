/// Floats a far-off piece of sky: it bobs, and it blows along and comes round again out of sight.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class Drift : public Component {
public:
    static void Describe(Fields<Drift>& fields);

private:
    void OnStart() override { _home = Vec2(GetTransform()->LocalPosition()); }
    void OnUpdate() override;

    float _speed = 0.f;  ///< Units a second, to the right.
    float _bob = 0.f;    ///< Units up and down.
    Vec2 _home{0.f};
    float _age = 0.f;
};

}  // namespace game
