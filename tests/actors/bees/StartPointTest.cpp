/*
 * Checks that a start marker is hidden when created, is hidden again when play begins, and turns
 * its glow on and off on request.
 */
#include "actors/bees/StartPointScript.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using StartPointTest = WorldTest;

TEST_F(StartPointTest, AMarkerHidesAgainWhenPlayBeginsAndGlowsOnlyUnderThePen) {
    Object* marker = Instantiate(Template{"Prefabs/Actors/BlueStart"});
    // The marker arrives inactive, so a search without IncludeInactive could miss the script.
    auto* start = marker->GetInChildren<StartPointScript>(Search::IncludeInactive);
    ASSERT_TRUE(start);
    EXPECT_FALSE(marker->IsActive());
    EXPECT_EQ(start->SerializableOrder(), 700);

    marker->SetActive(true);
    LevelSerializable::BeginPlayAllSerializablesForce();
    EXPECT_FALSE(marker->IsActive());

    const Object* glow = marker->FindChild("Glow");
    start->OnHighlight();
    // The marker itself is still hidden here, so this reads the glow's own switch.
    EXPECT_TRUE(glow->IsActive());
    start->OnUnHighlight();
    EXPECT_FALSE(glow->IsActive());
}

}  // namespace
}  // namespace game
