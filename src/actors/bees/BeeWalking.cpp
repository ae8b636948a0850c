/// A bee's walk along its path.
#include "actors/bees/BeeScript.h"
#include "actors/bees/path/Polyline.h"
#include "engine/animation/Animator.h"
#include "level/control/GameControl.h"

namespace game {
namespace {

constexpr float kFootstepSeconds = 0.4f;

}  // namespace

// Measures the angle in degrees, counterclockwise from `refAxis`, and takes the first sector whose
// end lies above it. With the default axis (1, 0) gives -90, which is not below -105 but is below
// -75, so RIGHT; a zero vector gives 0, so UP.
BeeScript::Direction BeeScript::GetDirectionFromFacing(Vec3 dir, Vec3 refAxis) {
    // Adding zero turns -0 into 0, so that no direction at all is up and not down.
    const float angle = AngleOf({dir.x * refAxis.x + dir.y * refAxis.y + 0.f, dir.y * refAxis.x - dir.x * refAxis.y});
    if (std::isnan(angle)) return Direction::NONE;

    using enum Direction;
    static constexpr std::pair<float, Direction> kSectorEnds[]{{-165.f, DOWN},    {-105.f, DOWN_RIGHT}, {-75.f, RIGHT},
                                                               {-15.f, UP_RIGHT}, {15.f, UP},           {75.f, UP_LEFT},
                                                               {105.f, LEFT},     {165.f, DOWN_LEFT}};
    for (const auto& [end, sector] : kSectorEnds) {
        if (angle < end) return sector;
    }
    // Down straddles the half turn: angles from 165 up end here, those under -165 in the first
    // entry.
    return DOWN;
}

/// The whole of the frame's distance is spent along the path, so a path takes the same time at any frame rate.
void BeeScript::WalkStep() {
    const int count = static_cast<int>(_touchPositions.size());
    // An empty path arrives at once; a forward walk arrives the frame after its last point, when
    // the index has run up to the count.
    if (_destIndex < 0 || _destIndex >= count) return Arrive();

    const int stride = reverse ? -1 : 1;
    Vec2 position = GetTransform()->Position2D();
    for (float left = speed * Time::Delta(); _destIndex < count; _destIndex += stride) {
        const Vec2 goal = _touchPositions[_destIndex];
        const float walked = std::min(left, glm::distance(position, goal));
        position = MoveTowards(position, goal, left);
        // Walking in reverse adds the cost back, up to no fixed limit, while walking forward stops
        // it at zero.
        pathCost = std::max(0.f, pathCost - static_cast<float>(stride) * walked * pathCostMult);
        left -= walked;
        // A point that was reached passes the rest of the distance on to the next: at speed 2 and
        // 60 frames a second, 0.033 units cover three steps of 0.01 and part of a fourth. In
        // reverse the index stays at 0 rather than going below it.
        if (position != goal || _destIndex + stride < 0) break;
    }
    GetTransform()->SetPosition(WithZ(position));
    Face(GetDirectionFromFacing(Polyline::HeadingAt(_touchPositions, _destIndex)));
}

void BeeScript::Arrive() {
    _destIndex = 0;
    // This has to come before ResetPath, which throws away the points that PathEnd reads.
    GetTransform()->SetPosition(PathEnd());
    GetTransform()->SetRotation(kNoRotation);
    IsMoving = false;
    SetTrailParticlesVisibility(false);
    SetDirection();
    _beeAnimator->SetBool("isRunning", false);
    _beeAnimator->SetTrigger("arrived");
    StopAllRoutines();
    ResetPath();
    Log::Info("Bee reached end");
    OnReachedEnd(this);
    GameControl::Instance()->OnBeeMoveEnd(this, DestEndPoint);
}

void BeeScript::Face(Direction direction) {
    _beeAnimator->SetInteger("direction", static_cast<int>(direction));
}

void BeeScript::SetDirection() {
    Face(Direction::DOWN);
}

int BeeScript::GetDirection() const {
    return _beeAnimator->GetInteger("direction");
}

void BeeScript::ForceResetDestination() {
    _destIndex = 0;
    Face(Direction::NONE);
}

Routine BeeScript::PlayFootsteps() {
    for (;;) co_await Seconds(kFootstepSeconds);
}

}  // namespace game
