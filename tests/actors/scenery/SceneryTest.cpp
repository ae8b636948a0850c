/*
 * Checks how scenery answers taps by calling the pointer handler directly and stepping the world's
 * clock. The first three tests tap named children of one prefab, built anew for each test, and
 * read the result from a static counter, a transform or a sprite's alpha. The last test
 * instantiates the scenery prefabs of five chapters from disk and watches sprite order on one of
 * them.
 */
#include "actors/scenery/LevelInteractable.h"
#include "engine/base/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class SceneryTest : public WorldTest {
protected:
    // The counter is static and outlives the fixture, so without this reset reactions from an
    // earlier test would be added to the counts expected here.
    SceneryTest() { LevelInteractable::FidgetCount = 0; }

    /// One of the objects in tests/resources/Prefabs/Fidgets.json.
    Object* Fidget(std::string_view name) { return _fidgets->FindChild(name); }
    static void Tap(Object* object) { object->Get<LevelInteractable>()->OnPointerDown({}); }

    Object* _fidgets = Instantiate(Template{"Prefabs/Fidgets"});
};

TEST_F(SceneryTest, ReactionsObeyTheCooldownTheLimitAndTheTapSwitch) {
    Tap(Fidget("Deaf"));
    EXPECT_EQ(LevelInteractable::FidgetCount, 0);

    Object* twice = Fidget("Twice");
    Tap(twice);
    // This tap falls inside the cooldown and adds nothing. The three taps below are a second
    // apart, yet the total stops at 2, which is the limit.
    StepSeconds(0.3f);
    Tap(twice);
    EXPECT_EQ(LevelInteractable::FidgetCount, 1);
    for (int i = 0; i < 3; ++i) {
        StepSeconds(1.f);
        Tap(twice);
    }
    EXPECT_EQ(LevelInteractable::FidgetCount, 2);
}

TEST_F(SceneryTest, TapsInQuickSuccessionLeaveThingsWhereTheyStood) {
    for (const char* name : {"Bounce", "Move", "Rotate"}) {
        SCOPED_TRACE(name);
        Object* object = Fidget(name);
        const Mat4 rest = object->GetTransform()->LocalToWorld();
        // Column 0 of the difference shows turning and scaling, column 3 shows movement, so one
        // number serves all three kinds of object.
        const auto offRest = [&] {
            const Mat4 change = object->GetTransform()->LocalToWorld() - rest;
            return glm::length(change[0]) + glm::length(change[3]);
        };
        for (int i = 0; i < 4; ++i) {
            Tap(object);
            StepFrames(4);
            EXPECT_GT(offRest(), 0.01f);
        }
        StepSeconds(1.f);
        EXPECT_LT(offRest(), 1e-4f);
    }
}

TEST_F(SceneryTest, AnInterruptedFlipOrFadeCountsAsFinished) {
    for (int i = 0; i < 3; ++i) {
        Tap(Fidget("Flip"));
        Tap(Fidget("Toggle"));
        StepFrames(4);
    }
    // A second without taps lets the last animations end. The two before them were cut short after
    // four frames, yet the angle must come out as if they had finished.
    StepSeconds(1.f);
    EXPECT_NEAR(Fidget("Flip")->GetTransform()->Angle(), 120.f, 0.01f);
    EXPECT_FLOAT_EQ(Fidget("Toggle")->Get<SpriteRenderer>()->GetAlpha(), 0.25f);
}

TEST_F(SceneryTest, EveryPropLoadsAndAnimatesWithItsPartsInFront) {
    namespace fs = std::filesystem;
    const fs::path resources = Resources::ProjectFolder() / "resources";
    for (const char* chapter : {"Meadow", "Marsh", "Town", "Peak", "Night"}) {
        for (const fs::path& file : fs::directory_iterator(resources / "Prefabs/Scenery" / chapter)) {
            Instantiate(Template{file.lexically_relative(resources).replace_extension()});
        }
    }
    const Object* windmill = Instantiate(Template{"Prefabs/Scenery/Meadow/Windmill"});
    // The order changes after loading, so the sails must follow at run time: -300 for the body
    // gives -299.
    windmill->FindBelow("Body")->Get<SpriteRenderer>()->SetSortingOrder(-300);
    StepFrames(3);
    EXPECT_EQ(windmill->FindBelow("Sails")->Get<SpriteRenderer>()->SortingOrder(), -299);
}

}  // namespace
}  // namespace game
