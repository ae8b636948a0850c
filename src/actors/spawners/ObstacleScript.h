/// An obstacle that stands, paces or wanders, as chance decides.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class ObstacleScript : public Component {
public:
    enum class Movement { STATIONARY, HORIZONTAL, VERTICAL, RANDOM };

    static void Describe(Fields<ObstacleScript>& fields);

    Movement moveType = Movement::STATIONARY;
    int dir = 0;        ///< 1 to go right or up; otherwise left or down.
    float range = 7.f;  ///< World units each way.
    float speed = 5.f;
    float minX = -9.f, maxX = 9.f, minY = -16.f, maxY = 16.f;

    /// The higher the difficulty, the further and faster it may go.
    void SetRandomBehaviour(int diff);
    void InitSprite(SpritePtr sprite);

private:
    void OnStart() override { dest = NextDestination(); }
    void OnUpdate() override;
    Vec3 NextDestination() const;

    Vec3 dest{0.f};
};

}  // namespace game
