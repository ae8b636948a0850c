/*
 * Checks movers that follow a list of points, set in code, loaded with a scene or taken from child
 * objects. Time is stepped in stretches chosen to fall before, at or after an expected arrival,
 * and the place is then compared exactly.
 */
#include "actors/bees/pen/DrawingRecorder.h"
#include "actors/movers/GenericMovementScript.h"
#include "actors/movers/VectorListMover.h"
#include "actors/movers/WaypointNode.h"
#include "core/Prelude.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using PointListMoversTest = WorldTest;

TEST_F(PointListMoversTest, AListIsWalkedToItsEndAndReportedOnce) {
    // The list is 3 units long with points 0.1 apart. At speed 20 a frame of 1/60 s covers 0.33
    // units, so several points must be passed in one frame without losing any distance.
    for (const float speed : {3.f, 20.f}) {
        auto* mover = Spawn<VectorListMover>();
        std::vector<Vec3> points;
        for (int i = 0; i <= 30; ++i) points.emplace_back(0.1f * i, 0, 0);
        int ends = 0;
        mover->OnReachedEnd.Subscribe(mover, [&ends] { ++ends; });
        mover->SetWaypoints(points);
        mover->Speed = speed;
        mover->IsMoving = true;

        // This is the time for 2 of the 3 units at either speed, too early for the end to be
        // reported.
        StepSeconds(2.f / speed);
        EXPECT_EQ(ends, 0);
        StepSeconds(2.f);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(mover->GetTransform()->Position(), points.back());
    }
}

TEST_F(PointListMoversTest, AListAndARecordersFirstNodeCanComeFromAScene) {
    Scenes::Open("CodeOnlyParts");
    auto* mover = World::Find<VectorListMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->Speed, 3.f);
    mover->IsMoving = true;
    StepSeconds(1.5f);
    EXPECT_EQ(mover->GetTransform()->Position(), Vec3(1.f, 2.f, 0.f));
    EXPECT_EQ(World::Find<DrawingRecorder>()->FirstWaypoint(), World::Find<WaypointNode>());
}

TEST_F(PointListMoversTest, SceneryWaitsVisitsItsChildAndComesHome) {
    // Created dormant so that the kind of movement and the delays are set before the mover wakes.
    Object* boat = Object::CreateDormant("Boat");
    Object::Create("Jetty", boat)->GetTransform()->SetPosition(Vec2(5, 0));
    auto* mover = boat->Add<GenericMovementScript>();
    mover->moveType = GenericMovementScript::Movement::WAYPOINT;
    mover->delayB4NextPt = {1.f, 0.5f};
    boat->Wake();

    // The checks fall at 0.9, 2.3 and 3.8 s: still in the first wait of 1 s, at the place where
    // the child stood at the outset, and home again after the wait of 0.5 s.
    for (const auto& [seconds, x] : {std::pair{0.9f, 0.f}, {1.4f, 5.f}, {1.5f, 0.f}}) {
        StepSeconds(seconds);
        EXPECT_EQ(boat->GetTransform()->Position().x, x);
    }
}

}  // namespace
}  // namespace game
