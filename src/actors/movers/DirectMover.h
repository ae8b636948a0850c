/// Moves its object in a straight line, by setting its position.
#pragma once

#include <optional>

#include "actors/movers/AbstractMover.h"
#include "level/objects/IRestartable.h"

namespace game {

class DirectMover : public AbstractMover, public IRestartable {
public:
    struct State : BaseRestartState {
        float _speed;
        bool _isMoving;
        Vec3 _destination;
        float _spareTime;
    };

    /// World units within which two positions count as one.
    static constexpr float kSamePlace = 1e-5f;

    void ForceMove() override;
    void MoveTowards(Vec3 destination) override;
    void MoveTowards(Vec3 destination, bool forceMove) override;
    /// Not supported: throws `std::logic_error`.
    void MoveTowardsForTime(Vec3 firstDestination, float duration, Vec3 finalDestination) override;
    void StopMoving() override { IsMoving = false; }
    void CalculatePath() override {}

    void SaveState() override;
    void RestoreState() override;

private:
    void OnCreate() override {}
    void OnUpdate() override { ForceMove(); }

    Vec3 _destination{0.f};
    std::optional<State> _savedState;
};

}  // namespace game
