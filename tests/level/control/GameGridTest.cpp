/*
 * Checks that the level grid fills itself with 12 by 20 cells and tells, from a world position,
 * whether something stands there.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "level/control/GameGridScript.h"
#include "support/WorldTest.h"

using namespace game;

namespace {

using GameGridTest = WorldTest;

TEST_F(GameGridTest, KnowsWhatStandsInEachCell) {
    Instantiate(Template{"Prefabs/Level/MainCamera"});
    const auto* grid = Instantiate(Template{"Prefabs/Level/SpawnGrid"})->Get<GameGridScript>();
    Object* rock = Spawn<CircleCollider>()->GetObject();
    rock->Add<RigidBody>();
    rock->SetTag("Obstacle");
    rock->GetTransform()->SetPosition(Vec2(3.f, -5.f));
    StepFrames(3);

    EXPECT_EQ(grid->GetObject()->ChildCount(), 12 * 20);
    // The two points lie 0.4 apart, on either side of a cell's edge: the first shares the rock's
    // cell, the second does not.
    EXPECT_TRUE(grid->IsBlocked({2.2f, -4.2f, 0.f}));
    EXPECT_FALSE(grid->IsOccupied({1.8f, -4.2f, 0.f}));
    // A place far off the grid counts as not occupied.
    EXPECT_FALSE(grid->IsOccupied({500.f, -500.f, 0.f}));
    // The position is random, so a single draw would prove little.
    for (int i = 0; i < 500; ++i) ASSERT_NE(grid->GetRandomFreePos(), Vec3(3.f, -5.f, 0.f));
}

}  // namespace
