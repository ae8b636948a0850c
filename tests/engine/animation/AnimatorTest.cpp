/*
 * Tests the state machine that animates the fields of components from JSON. A test hands a
 * controller to the fixture's animator, drives it with parameters, triggers or Play, steps the
 * time, and reads what has reached the Puppet on the child object. Tracks and events find their
 * targets by name, so the names in the JSON must match those that Puppet describes and the fixture
 * creates.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Puppet : Component {
    static void Describe(Fields<Puppet>& fields) {
        fields.Add("picture", &Puppet::picture).Add("color", &Puppet::color).Action("Say", &Puppet::Say);
        // Destroys the parent of Body, which is the object that holds the animator, so the
        // animator goes while its own event is being called.
        fields.Action("Vanish", [](Puppet& puppet) { puppet.GetObject()->Parent()->DestroyNow(); });
    }
    void Say(std::string word) { said.push_back(std::move(word)); }

    std::string picture;
    Color color{1.f, 0.f, 0.f, 1.f};
    std::vector<std::string> said;
};
REGISTER_COMPONENT(Puppet);

class AnimatorTest : public WorldTest {
protected:
    // May be called again within a test to replace the controller. A faulty one throws from here.
    void Use(const char* json) {
        animator->SetController(std::make_shared<AnimatorController>("Test", Json::parse(json)));
    }

    // The order matters, since the puppet's object is created as a child of the animator's. Being
    // a Ref, animator turns false once its component is destroyed.
    Ref<Animator> animator = Spawn<Animator>();
    Ref<Puppet> puppet = Object::Create("Body", animator->GetObject())->Add<Puppet>();
};

// Idle picks its picture by direction: 0 is "up" and 1, the default, is "down". Walk shows two
// frames at 2 a second, so a loop lasts one second. Pop fades alpha out within a second and then
// goes on to Idle.
constexpr const char* kWalker = R"({
    "parameters": {"direction": 1},
    "states": {
        "Idle": {"tracks": {"Body:Puppet.picture": {"by": "direction", "cases": ["up", "down"]}}},
        "Walk": {"loop": true, "tracks": {"Body:Puppet.picture": {"frames": ["a", "b"], "fps": 2}}},
        "Pop": {"next": "Idle", "tracks": {"Body:Puppet.color.a": {"0": 1, "1 InQuad": 0}}}
    },
    "transitions": [
        {"to": "Pop", "on": "died"},
        {"from": "Idle", "to": "Walk", "when": {"isRunning": true}, "unless": {"direction": -1}},
        {"from": "Walk", "to": "Idle", "when": {"isRunning": false}}
    ]})";

TEST_F(AnimatorTest, ParametersPickStatesAndFrames) {
    Use(kWalker);
    StepFrames();
    EXPECT_EQ(puppet->picture, "down");
    animator->SetInteger("direction", 0);
    StepFrames();
    EXPECT_EQ(puppet->picture, "up");

    // Running would lead to Walk, but the "unless" holds Idle back for as long as direction is -1.
    animator->SetInteger("direction", -1);
    animator->SetBool("isRunning", true);
    StepFrames();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetInteger("direction", 0);
    animator->SetSpeed(2.f);
    // At double speed 0.8 s play 1.6 s of a one-second loop. The remaining 0.6 s fall into the
    // second frame, and NormalizedTime keeps the finished loop in its count.
    StepSeconds(0.8f);
    EXPECT_EQ(puppet->picture, "b");
    EXPECT_NEAR(animator->NormalizedTime(), 1.6f, 0.01f);
}

TEST_F(AnimatorTest, ATriggeredStateAnimatesOneAxisAndPutsItBack) {
    Use(kWalker);
    animator->SetTrigger("died");
    // InQuad squares the progress: half way it is 0.25, so alpha has gone from 1 to 0.75.
    StepSeconds(0.5f);
    EXPECT_NEAR(puppet->color.a, 0.75f, 0.01f);
    // Green is changed in the middle of the fade. It keeps its 0.5 while alpha returns to 1, which
    // shows that the track touches one channel and restores just that.
    puppet->color.g = 0.5f;
    StepSeconds(0.6f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(puppet->color, (Color{1.f, 0.5f, 0.f, 1.f}));
}

TEST_F(AnimatorTest, SwitchingTheObjectOffStartsOverButDisablingOnlyHolds) {
    Use(kWalker);
    animator->Play("Pop");
    // The two seconds spent disabled would have outlasted Pop, which takes one. Still being in it
    // half a second later shows that its time stood still.
    animator->SetEnabled(false);
    StepSeconds(2.f);
    animator->SetEnabled(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(animator->IsInState("Pop"));
    // Half way through Pop alpha was about 0.75, so exactly 1 means that the animation did not
    // resume from there.
    animator->GetObject()->SetActive(false);
    animator->GetObject()->SetActive(true);
    StepFrames();
    EXPECT_EQ(puppet->color.a, 1.f);
}

TEST_F(AnimatorTest, EventsFireOnceALoopAndMayDestroyTheAnimator) {
    Use(R"({"states": {"Chat": {"loop": true, "length": 1, "events": {
        "0": {"call": "Body.Say", "argument": "hello"}, "0.5": {"call": "Body.Say", "argument": "bye"}}}}})");
    // In 1.25 s the loop passes 0, 0.5 and then 0 again at one second; the next "bye" would come
    // at 1.5.
    StepSeconds(1.25f);
    EXPECT_THAT(puppet->said, ElementsAre("hello", "bye", "hello"));

    Use(R"({"states": {"Leave": {"tracks": {"position.x": {"0": 0, "1": 1}}, "events": {"1": "Body.Vanish"}}}})");
    StepSeconds(1.1f);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    // A missing next state and an unknown key are refused when the controller is made. An unknown
    // field shows up while playing, and is logged once in three frames.
    EXPECT_THROW(Use(R"({"states": {"A": {"next": "B"}}})"), ResourceError);
    EXPECT_THROW(Use(R"({"states": {"A": {"loops": true}}})"), ResourceError);
    Use(R"({"states": {"A": {"tracks": {"Body:Puppet.colour": "#ffffff"}}}})");
    StepFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test, state A: Puppet has no field \"colour\"")));
}

}  // namespace
