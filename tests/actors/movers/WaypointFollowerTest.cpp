/*
 * Checks how a follower walks a chain of waypoints and what its movers promise. Walkers go one
 * unit a second, so seconds can be read as distance, and they set off when
 * BeginPlayAllSerializablesForce is called, after their nodes and delays are in place. Later tests
 * cover drift, freezing, checkpoints and paths of no length, and the last two deal with movers on
 * their own.
 */
#include "actors/movers/WaypointFollower.h"

#include "actors/movers/DirectMover.h"
#include "engine/base/Names.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using LoopMode = WaypointFollower::LoopMode;

class WaypointFollowerTest : public WorldTest {
protected:
    // The hook is static and shared by all followers, so it is cleared here to keep it from
    // freezing walkers in a later test.
    ~WaypointFollowerTest() override { WaypointFollower::_checkCanMove = nullptr; }

    /// A follower that walks one unit a second through `places`, counting its path ends.
    WaypointFollower* Walker(LoopMode mode, const std::vector<Vec2>& places) {
        auto* follower = Spawn<WaypointFollower>();
        follower->GetObject()->Add<DirectMover>()->Speed = 1.f;
        follower->SetCurrentLoopMode(mode);
        follower->OnPathEndedDelegates.Subscribe({}, [this] { ++pathEnds; });
        // The link points at the slot to fill next: first the follower's starting node, then the
        // NextNode of the node just made. The last node's slot stays empty, which marks the end of
        // the path.
        Ref<WaypointNode>* link = &follower->StartingNode;
        for (const Vec2 place : places) {
            *link = Spawn<WaypointNode>();
            (*link)->GetTransform()->SetPosition(place);
            link = &(*link)->NextNode;
        }
        return follower;
    }

    static float DistanceOf(const WaypointFollower* follower, Vec2 place) {
        return glm::distance(follower->GetTransform()->Position2D(), place);
    }

    int pathEnds = 0;
};

TEST_F(WaypointFollowerTest, EachLoopModeGoesItsOwnWayAtTheEnd) {
    // The legs are 3 and 4 long and the way straight back is 5. Yoyo at 9 s has gone 7 up and 2
    // back, to (3, 2). Loop at 9.5 s is halfway along the way back and has reported no end yet,
    // while DeferTeleport at the same place already has. Loop at 13 s has closed its round of 12
    // and gone 1 more.
    const std::tuple<LoopMode, float, Vec2, int> cases[] = {
        {LoopMode::None, 9.f, {3, 4}, 0},
        {LoopMode::Yoyo, 9.f, {3, 2}, 1},
        {LoopMode::Yoyo, 15.f, {1, 0}, 1},
        {LoopMode::Loop, 9.5f, {1.5f, 2}, 0},
        {LoopMode::Loop, 13.f, {1, 0}, 1},
        {LoopMode::Teleport, 9.f, {2, 0}, 1},
        {LoopMode::DeferTeleport, 9.5f, {1.5f, 2}, 1},
    };
    for (const auto& [mode, seconds, place, ends] : cases) {
        SCOPED_TRACE(EnumName(mode));
        // Clears away the walker and nodes of the case before, whose path ends would otherwise be
        // counted too.
        World::Reset();
        pathEnds = 0;
        const WaypointFollower* follower = Walker(mode, {{0, 0}, {3, 0}, {3, 4}});
        LevelSerializable::BeginPlayAllSerializablesForce();
        StepSeconds(seconds);
        EXPECT_LT(DistanceOf(follower, place), 0.1f);
        EXPECT_EQ(pathEnds, ends);
        // Only a follower that goes nowhere after its last node is left without one, still counted as moving.
        EXPECT_EQ(follower->CurrentNode() == nullptr, mode == LoopMode::None);
        EXPECT_TRUE(mode != LoopMode::None || follower->IsMoving());
    }
}

TEST_F(WaypointFollowerTest, ACycleKeepsItsLengthOverManyTurns) {
    // Each cycle takes 2 s, in legs and waits that are no whole number of frames.
    const WaypointFollower* jumper = Walker(LoopMode::Teleport, {{0, 0}, {0.777f, 0}, {2, 0}});
    WaypointFollower* pacer = Walker(LoopMode::Yoyo, {{0, 0}, {0.888f, 0}});
    pacer->WaypointDelay = {0.f, 0.224f};
    LevelSerializable::BeginPlayAllSerializablesForce();
    // The jumper's path is 2 long; the pacer needs 0.888 twice plus a wait of 0.224, also 2 s.
    // After 60 cycles both are half a second into the next. Losing just 1 ms per cycle would add
    // up to 0.06, more than the tolerance.
    StepSeconds(120.5f);
    EXPECT_LT(DistanceOf(jumper, {0.5f, 0}), 0.05f);
    EXPECT_LT(DistanceOf(pacer, {0.5f, 0}), 0.05f);
}

TEST_F(WaypointFollowerTest, AFreezeHoldsItsWaitAndACheckpointBringsItBack) {
    WaypointFollower* follower = Walker(LoopMode::Yoyo, {{0, 0}, {5, 0}});
    follower->WaypointDelay = {1.f};
    LevelSerializable::BeginPlayAllSerializablesForce();
    StepSeconds(0.5f);
    // Saved halfway through the first wait, with 0.5 s of it still to run.
    for (IRestartable* part : World::FindAll<IRestartable>()) part->SaveState();
    WaypointFollower::_checkCanMove = [] { return false; };
    StepSeconds(3.f);
    WaypointFollower::_checkCanMove = nullptr;
    // The 3 frozen seconds count for nothing: the remaining 0.5 s of waiting and 2 s of walking
    // lead to x = 2.
    StepSeconds(2.5f);
    EXPECT_LT(DistanceOf(follower, {2, 0}), 0.1f);

    follower->Reverse();
    // The restore must undo the reversal as well as the place and the wait: 0.5 s of waiting and 1
    // s of walking give x = 1.
    for (IRestartable* part : World::FindAll<IRestartable>()) part->RestoreState();
    StepSeconds(1.5f);
    EXPECT_LT(DistanceOf(follower, {1, 0}), 0.1f);
}

TEST_F(WaypointFollowerTest, DegeneratePathsNeitherSpinNorRunWild) {
    // All nodes coincide, so a follower that kept going until it had used up its distance would
    // never finish the frame. Nothing is asserted about this walker; that the steps below return
    // at all is the check.
    WaypointFollower* stuck = Walker(LoopMode::Loop, {{0, 0}, {0, 0}, {0, 0}});
    stuck->PointsAreClose = true;
    WaypointFollower* late = Walker(LoopMode::Yoyo, {{0, 0}, {5, 0}});
    late->UseTime = true;
    late->CompletePathTime = 2.f;
    late->WaypointDelay = {0.5f, 0.5f};
    LevelSerializable::BeginPlayAllSerializablesForce();
    StepSeconds(1.5f);
    EXPECT_EQ(late->Mover()->Speed, 1.f);
    // After the wait of 0.5 s, one second at speed 1 leads to x = 1.
    EXPECT_LT(DistanceOf(late, {1, 0}), 0.1f);
}

TEST_F(WaypointFollowerTest, AMoverStepsStraightAtOnceWhenForcedAndStopsWhenTold) {
    auto* mover = Spawn<DirectMover>();
    mover->Speed = 2.f;
    StepFrames();
    // The forced call moves the body by one frame's distance at once, before any frame is stepped.
    // The quarter second after CalculatePath adds 0.5 to that, which is still short of the target
    // at x = 1.
    mover->MoveTowards({1.f, 0.f, 0.f}, true);
    EXPECT_NEAR(mover->GetTransform()->Position().x, 2.f * kFrame, 1e-4f);
    mover->CalculatePath();
    StepSeconds(0.25f);
    mover->StopMoving();
    const Vec3 stopped = mover->GetTransform()->Position();
    EXPECT_NEAR(stopped.x, 0.5f + 2.f * kFrame, 1e-3f);
    StepSeconds(0.25f);
    EXPECT_EQ(mover->GetTransform()->Position(), stopped);
    EXPECT_THROW(mover->MoveTowardsForTime({}, 1.f, {}), std::logic_error);
    EXPECT_EQ(mover->OriginalSpeed(), 0.f);
}

/// A mover of the base's own making, as any other kind would be.
struct PlainMover : AbstractMover {
    void ForceMove() override {}
    void MoveTowards(Vec3) override {}
    void MoveTowards(Vec3, bool) override {}
    void MoveTowardsForTime(Vec3, float, Vec3) override {}
    void StopMoving() override {}
    void CalculatePath() override {}
    RigidBody* Body() const { return _rigidbody2D; }
};

TEST_F(WaypointFollowerTest, AnyOtherMoverKeepsItsFirstSpeedAndItsBody) {
    Object* object = Object::Create("Mover");
    // Added before the mover, so the body is already there whenever the mover looks for it.
    auto* body = object->Add<RigidBody>();
    auto* mover = object->Add<PlainMover>();
    mover->Speed = 3.f;
    // Changing Speed to 3 leaves the remembered speed of 8 untouched.
    EXPECT_EQ(mover->OriginalSpeed(), 8.f);
    EXPECT_EQ(mover->Body(), body);
}

}  // namespace
}  // namespace game
