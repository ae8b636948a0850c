/*
 * Checks small scene props, the spawner and a pacing obstacle inside a running level. The fixture
 * enters a stage and adds one prefab holding the props, which tests look up by name. Movement is
 * checked by stepping to a moment and comparing the place reached there, so the steps within a
 * test add up.
 */
#include "actors/props/AttachToCamera.h"
#include "actors/props/BobOnPress.h"
#include "actors/spawners/ObstacleScript.h"
#include "actors/spawners/SpawnScript.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/LevelTest.h"

using namespace game;

namespace {

class PropsTest : public LevelTest {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        ASSERT_TRUE(Enter());
        _props = Instantiate(Template{"Prefabs/Props"});
        StepFrames();
    }

    Object* Prop(std::string_view name) const { return _props->FindBelow(name); }
    Vec2 PlaceOf(std::string_view name) const { return Prop(name)->GetTransform()->Position2D(); }

private:
    Ref<Object> _props;
};

TEST_F(PropsTest, EachMovesInItsOwnWay) {
    Prop("Spring")->Get<BobOnPress>()->OnPointerDown({});
    // Moved before time is stepped, because Follower and Near are judged by how they answer this
    // shift of 3 across and 10 up.
    Camera::Main()->GetTransform()->Translate(Vec2(3, 10));
    StepSeconds(0.3f);
    EXPECT_NEAR(Prop("Spring")->Get<SpriteRenderer>()->Size.y, 2.3f, 0.02f);
    EXPECT_FLOAT_EQ(PlaceOf("Follower").x, 3.f);
    EXPECT_FLOAT_EQ(PlaceOf("Near").y, -1.f);

    StepSeconds(0.7f);
    // The checks fall at 1 s and then at 2.25 s after the start.
    EXPECT_NEAR(PlaceOf("Lift").y, 2.f, 0.1f);
    EXPECT_NEAR(Prop("Pulse")->GetTransform()->LocalScale().x, 3.f, 0.1f);
    StepSeconds(1.25f);
    EXPECT_NEAR(PlaceOf("Lift").y, 3.5f, 0.1f);
    EXPECT_NEAR(PlaceOf("Moon").x, -7.f, 0.05f);
    // Exactly one of the two may show, whatever the shape of the screen, so the test does not need
    // to know it.
    EXPECT_NE(Prop("WideOnly")->IsActive(), Prop("UprightOnly")->IsActive());

    Prop("Sheet")->Get<AttachToCamera>()->BeginPlay();
    EXPECT_EQ(Prop("Sheet")->Get<Canvas>()->Mode, RenderMode::Camera);
}

TEST_F(PropsTest, TheReminderShowsAfterIdlingAndStartsTheCountAgain) {
    // Set just past the point where the reminder is due; a count that starts again from near zero
    // shows that it came.
    GameControl::Instance()->IdlingTime = 7.1f;
    StepFrames();
    EXPECT_LT(GameControl::Instance()->IdlingTime, 1.f);
}

TEST_F(PropsTest, TheSpawnerAddsMoreEveryFifthLevel) {
    SpawnScript* spawner = SpawnScript::Instance();
    // The count is 3 plus 2 for every full five levels: level 6 still has 5, level 10 has 7. It
    // does not grow from one call to the next, so Respawn has to clear the old children, and the
    // frame lets that take effect.
    for (const auto& [level, children] : {std::pair{1, 3}, {5, 5}, {6, 5}, {10, 7}}) {
        spawner->Respawn(level);
        StepFrames();
        EXPECT_EQ(Prop("Spawner")->ChildCount(), children) << level;
        EXPECT_FALSE(spawner->AllPointsObtained());
    }
}

TEST_F(PropsTest, AnObstacleFirstPacesLeftAsFarAsItsAreaGoes) {
    auto* obstacle = Spawn<ObstacleScript>();
    obstacle->moveType = ObstacleScript::Movement::HORIZONTAL;
    obstacle->GetTransform()->SetPosition(Vec2(-4, 0));
    StepSeconds(1.f);
    // Five units to the left in the first second reach -9, where it turns. At the same pace the
    // next 1.4 s bring it 7 units back, to -2.
    EXPECT_NEAR(obstacle->GetTransform()->Position().x, -9.f, 0.1f);
    StepSeconds(1.4f);
    EXPECT_NEAR(obstacle->GetTransform()->Position().x, -2.f, 0.2f);
}

}  // namespace
