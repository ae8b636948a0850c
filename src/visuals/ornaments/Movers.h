/// Small endless motions for ornaments.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class Rotate : public Component {
public:
    static void Describe(Fields<Rotate>& fields);

    float speed = 30.f;  ///< Degrees a second.
    Vec3 axis{0.f};      ///< Zero for a random one; (0, 0, 1) turns it in the plane of the screen.

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Rises and sinks, each at a pace of its own.
class UpAndDowner : public Component {
public:
    static void Describe(Fields<UpAndDowner>& fields);

private:
    void OnStart() override;

    float _maxOffset = 0.8f;
};

/// Stays where it started, however its parent moves.
class RemainPosScript : public Component {
public:
    Vec2 pos{0.f};

private:
    void OnStart() override { pos = GetTransform()->Position2D(); }
    void OnUpdate() override { GetTransform()->SetPosition(WithZ(pos)); }
};

}  // namespace game
