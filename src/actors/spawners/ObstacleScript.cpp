/*
 * Moves the obstacle towards a destination at constant speed and picks the next one on arrival.
 * The spawner may first call SetRandomBehaviour to draw a way of moving, a range and a speed, and
 * InitSprite to give it a matching look.
 */
#include "actors/spawners/ObstacleScript.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kLeastRange = 2.f;
constexpr float kLeastSpeed = 2.f;
constexpr float kMostExtraSpeed = 20.f;
constexpr float kCloseEnough = 1e-5f;

}  // namespace

REGISTER_COMPONENT(ObstacleScript);

void ObstacleScript::Describe(Fields<ObstacleScript>& fields) {
    fields.Add("moveType", &ObstacleScript::moveType)
        .Add("dir", &ObstacleScript::dir)
        .Add("range", &ObstacleScript::range)
        .Add("speed", &ObstacleScript::speed)
        .Add("minX", &ObstacleScript::minX)
        .Add("maxX", &ObstacleScript::maxX)
        .Add("minY", &ObstacleScript::minY)
        .Add("maxY", &ObstacleScript::maxY);
}

void ObstacleScript::SetRandomBehaviour(int diff) {
    const auto difficulty = static_cast<float>(diff);
    // Difficulty 10 gives a range from 2 to 12 units.
    range = Random::Range(0.f, difficulty) + kLeastRange;
    // RANDOM has to stay the last enumerator, as it sets the upper bound of the draw.
    moveType = static_cast<Movement>(Random::Range(0, static_cast<int>(Movement::RANDOM) + 1));
    speed = kLeastSpeed;
    // The extra speed stops growing at difficulty 20, for 22 at most. A wanderer keeps the least
    // speed.
    if (moveType != Movement::RANDOM) speed += Random::Range(0.f, std::min(difficulty, kMostExtraSpeed));
}

void ObstacleScript::InitSprite(SpritePtr sprite) {
    Get<SpriteRenderer>()->SetSprite(std::move(sprite));
}

Vec3 ObstacleScript::NextDestination() const {
    const Vec3 here = GetTransform()->Position();
    const auto pace = [this](float from, float low, float high) {
        // From x = 5 with range 7 and a limit of 9, it goes right to 9, then left to 2, and from
        // then on paces between 2 and 9.
        return dir == 1 ? std::min(high, from + range) : std::max(low, from - range);
    };
    switch (moveType) {
        case Movement::STATIONARY: break;
        case Movement::HORIZONTAL: return {pace(here.x, minX, maxX), here.y, 0.f};
        case Movement::VERTICAL: return {here.x, pace(here.y, minY, maxY), 0.f};
        case Movement::RANDOM: return {Random::Range(minX, maxX), Random::Range(minY, maxY), 0.f};
    }
    return here;
}

void ObstacleScript::OnUpdate() {
    const Vec3 here = GetTransform()->Position();
    // A standing obstacle passes this test every frame and gets its own place back as the
    // destination.
    if (glm::distance(here, dest) < kCloseEnough) {
        dir = dir == 1 ? 0 : 1;
        dest = NextDestination();
    }
    GetTransform()->SetPosition(MoveTowards(here, dest, speed * Time::Delta()));
}

}  // namespace game
