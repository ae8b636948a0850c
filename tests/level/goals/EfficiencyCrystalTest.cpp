/*
 * Plays a level with the efficiency crystal switched on and feeds it strokes of chosen cost. The
 * crystal is judged once every bee has completed its path, and its award shows as new children
 * under the indicator.
 */
#include "level/goals/EfficiencyCrystal.h"

#include "actors/bees/BeeScript.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/LevelTest.h"
#include "ui/hud/CrystalIndicator.h"

namespace game {
namespace {

class EfficiencyCrystalTest : public LevelTest {
protected:
    // The setting is written to the data folder, which is then added as a resource root. Both
    // happen in the constructor, before a case enters its level.
    EfficiencyCrystalTest() {
        platform::Files::WriteAtomically(platform::DataFolder::Get() / "mode_config.json",
                                         R"({"useEfficiencyCrystal": 1})");
        Resources::AddRoot(platform::DataFolder::Get());
    }

    /// A stroke that leaves the bee with a path of that cost.
    static void Stroke(BeeScript* bee, float cost) {
        // The cost is written between the two calls, so that it stands when the end of the stroke
        // is announced.
        bee->RunOnDrawBegin(true);
        bee->pathCost = cost;
        bee->RunOnDrawEnd(false);
    }
};

TEST_F(EfficiencyCrystalTest, OnlyEveryBeeWithinItsLimitEarnsTheCrystalWithTwoPings) {
    ChooseStage(1, 1);
    GameControl* control = Enter();
    ASSERT_TRUE(control && EfficiencyCrystal::Instance() && CrystalIndicator::Instance());
    StepSeconds(0.5f);
    const Object* indicator = CrystalIndicator::Instance()->GetObject();
    const int children = indicator->ChildCount();
    BeeScript *blue = control->GetBeeScript("Blue"), *red = control->GetBeeScript("Red");
    const float limit = static_cast<float>(control->GetStarPoints(1, "Blue"));

    // A cost equal to the limit is already too much, while one less earns the crystal below.
    Stroke(blue, limit);
    Stroke(red, 5.f);
    StepSeconds(1.f);
    EXPECT_EQ(indicator->ChildCount(), children);

    EXPECT_TRUE(EfficiencyCrystal::Instance()->AllBeesCompleted());
    EXPECT_FALSE(EfficiencyCrystal::Instance()->HasEfficiencyCrystal());
    Stroke(blue, limit - 1.f);
    StepFrames();
    EXPECT_EQ(indicator->ChildCount(), children + 1);
    StepSeconds(0.6f);
    // The first ping is there after one frame, the second within another 0.6 s.
    EXPECT_EQ(indicator->ChildCount(), children + 2);
    EfficiencyCrystal::Instance()->End();
}

}  // namespace
}  // namespace game
