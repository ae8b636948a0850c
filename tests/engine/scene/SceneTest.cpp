/*
 * Runs a world frame by frame and checks the life of objects and components, their routines, and
 * the loading of scenes from JSON. A Probe writes a letter for each hook it receives, so a whole
 * life can be compared as one string. The tests spawn probes or open a scene, step frames or
 * seconds, then look at the trace, the counters or the errors collected meanwhile. An error in a
 * component must be reported with its whereabouts while the frame goes on.
 */
#include <fstream>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A component that records its hooks and has a field of each kind that the scene files here fill
// in: number, enum, link, list of structs, binding and template.
struct Probe : Component {
    enum class Mood { Calm, Cross };
    struct Stop {
        static void Describe(Fields<Stop>& fields) { fields.Add("wait", &Stop::wait).Add("tint", &Stop::tint); }
        float wait = 0.f;
        Color tint;
    };

    // The strings are the keys that scene files use, and \"Poke\" is the name that a binding such
    // as onPoke can call, so renaming one here breaks the scenes that mention it.
    static void Describe(Fields<Probe>& fields) {
        fields.Add("speed", &Probe::speed).Add("mood", &Probe::mood).Add("partner", &Probe::partner);
        fields.Add("stops", &Probe::stops).Add("onPoke", &Probe::onPoke).Add("spawn", &Probe::spawn);
        fields.Action("Poke", &Probe::Poke);
    }

    // A capital C tells that the partner was already linked when creation ran, which a scene must
    // guarantee.
    void OnCreate() override { trace += partner ? "C" : "c"; }
    void OnEnable() override { trace += "e"; }
    void OnStart() override { trace += "s"; }
    void OnUpdate() override {
        trace += "u";
        // Most probes set no function, and calling an empty std::function throws.
        if (update) update();
    }
    void OnLateUpdate() override { trace += "l"; }
    void OnDisable() override { trace += "d"; }
    void OnDestroy() override { trace += "x"; }
    void Poke() { ++pokes; }

    float speed = 1.f;
    Mood mood = Mood::Calm;
    Ref<Probe> partner;
    std::vector<Stop> stops;
    Binding onPoke;
    Template spawn;
    int pokes = 0;
    std::string trace;
    std::function<void()> update;
};
REGISTER_COMPONENT(Probe);

// Never returns by itself, so it runs until its owner is switched off or destroyed. The counter is
// held by pointer and must outlive the routine.
Routine Tick(int* count, float interval) {
    for (;;) {
        co_await Seconds(interval);
        ++*count;
    }
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine AwaitFailure(bool* reachedEnd) {
    co_await Fail();
    *reachedEnd = true;
}

class SceneTest : public WorldTest {
protected:
    // The object must exist, as FindByName gives null for an unknown name.
    static Probe* ProbeOn(std::string_view name) { return World::FindByName(name)->Get<Probe>(); }
};

TEST_F(SceneTest, HooksRunInOrderAndWaitForTheObjectToBeActive) {
    Object* object = Object::Create("Sleeper");
    object->SetActive(false);
    Probe* probe = object->Add<Probe>();
    StepFrames();
    EXPECT_EQ(probe->trace, "");
    EXPECT_EQ(World::Find<Probe>(), nullptr);

    object->SetActive(true);
    StepFrames(2);
    object->DestroyNow();
    // Create and enable wait for the activation, start comes once before the first update, two
    // frames give \"ul\" twice, and destruction disables before it destroys.
    EXPECT_EQ(probe->trace, "cesululdx");
}

TEST_F(SceneTest, AnObjectMayDestroyItselfWithWorkPending) {
    const Ref<Probe> probe = Spawn<Probe>();
    Event<> event;
    int calls = 0;
    event.Subscribe(probe.Get(), [&] { ++calls; });
    probe->StartRoutine(Tick(&calls, 0.f));
    // The function is itself a member of the probe it destroys, and it goes on using the probe
    // afterwards. Both work only if the memory is kept until the call has returned.
    probe->update = [self = probe.Get()] {
        self->GetObject()->DestroyNow();
        self->GetTransform()->Translate(Vec2(1.f));
    };
    StepFrames(3);
    event();
    // Both the routine and the subscriber count into calls, so zero shows that neither ran once
    // the probe was gone.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(probe);

    Spawn<Probe>("Careless")->update = [&] { probe->Poke(); };
    StepFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Probe"), HasSubstr("Careless"))));
}

TEST_F(SceneTest, AMissingChildIsNamedWhenUsedAndTheFrameGoesOn) {
    Object* bird = Object::Create("Bird");
    Object::Create("Tip", Object::Create("Wing", bird));
    EXPECT_EQ(bird->FindChild("Wing/Tip")->Name(), "Tip");
    EXPECT_FALSE(bird->FindChild("Wing/Tail"));

    Spawn<Probe>("Careless")->update = [bird] { bird->FindChild("Wing/Tail")->SetActive(false); };
    StepFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("There is no child \"Wing/Tail\" under \"Bird\""),
                                                HasSubstr("Probe"), HasSubstr("Careless"))));
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndEndWhenSwitchedOffOrFailing) {
    Probe* probe = Spawn<Probe>();
    int ticks = 0;
    probe->StartRoutine(Tick(&ticks, 0.5f));
    StepSeconds(1.f);
    EXPECT_EQ(ticks, 2);
    Time::SetScale(0.f);
    StepSeconds(1.f);
    Time::SetScale(1.f);
    // Switching off ends the routine for good; switching on again in the same frame does not
    // revive it, so the last second adds no ticks.
    probe->GetObject()->SetActive(false);
    probe->GetObject()->SetActive(true);
    StepSeconds(1.f);
    EXPECT_EQ(ticks, 2);

    bool reachedEnd = false;
    const RoutineHandle handle = probe->StartRoutine(AwaitFailure(&reachedEnd));
    StepFrames();
    EXPECT_FALSE(reachedEnd || handle.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inner")));
}

TEST_F(SceneTest, ScenesApplyTemplatesOverridesAndLinksBeforeCreation) {
    Scenes::Open("TwoProbes");
    Probe* first = ProbeOn("First");
    Object* second = World::FindByTag("Marked");
    // \"Ce\" means linked before creation and enabled, but not started, since no frame has passed.
    // The partner is reachable through its link although none of its own hooks have run.
    EXPECT_EQ(first->trace, "Ce");
    EXPECT_EQ(first->speed, 3.f);
    EXPECT_EQ(first->mood, Probe::Mood::Cross);
    EXPECT_EQ(first->stops.at(1).tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(first->partner->GetObject(), second->FindChild("Arm"));
    EXPECT_EQ(first->partner->trace, "");
    EXPECT_EQ(first->GetObject()->Child(0)->GetTransform()->Position(), Vec3(7.f, 0.f, 0.f));
}

TEST_F(SceneTest, ACopysLinksPointIntoTheCopyUnlessTheyLeftTheTree) {
    Scenes::Open("TwoProbes");
    Probe* original = ProbeOn("First");
    Probe* copy = Instantiate(original->GetObject())->Get<Probe>();
    Probe* arm = copy->GetObject()->Child(0)->Get<Probe>();
    // The binding was copied along with the tree, so it must poke the copy's own child, whose
    // partner is the copy in turn. The copy's partner lies outside the tree and stays the one the
    // original has.
    copy->onPoke();
    EXPECT_EQ(arm->pokes, 1);
    EXPECT_EQ(arm->partner, copy);
    EXPECT_EQ(copy->partner, original->partner);
    EXPECT_EQ(copy->stops.size(), 2u);
}

TEST_F(SceneTest, AHeldLoadWaitsAndKeptObjectsOutliveIt) {
    const Ref<Probe> kept = Spawn<Probe>(), dropped = Spawn<Probe>();
    Scenes::KeepAcrossLoads(kept->GetObject());
    const auto load = Scenes::LoadAsync("TwoProbes");
    load->allowActivation = false;
    StepFrames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_EQ(World::FindByName("First"), nullptr);

    load->allowActivation = true;
    StepFrames();
    EXPECT_EQ(Scenes::Active()->Name(), "TwoProbes");
    EXPECT_TRUE(kept && !dropped);

    Scenes::Open("StandIn");
    Scenes::Load("TwoProbes");
    StepFrames();
    EXPECT_NE(World::FindByName("Understudy"), nullptr);
}

TEST_F(SceneTest, ABrokenSceneNamesItsFileAndFaultAndLeavesTheOldOne) {
    const auto root = std::filesystem::path(testing::TempDir()) / fmt::format("huemend-scenes-{}", getpid());
    std::filesystem::create_directories(root / "Scenes");
    Resources::AddRoot(root);
    Scenes::Open("TwoProbes");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Prboe": {}})", "Prboe"},
        {R"({"Probe": {"sped": 1}})", "sped"},
        {R"({"Probe": {"speed": "fast"}})", "fast"},
        {R"({"Probe": {"mood": "Glad"}})", "Glad"},
        {R"({"Probe": {"partner": "Nobody"}})", "Nobody"},
        {R"({"Probe": {"onPoke": ".Prod"}})", "Prod"},
        {R"({"Probe": {"spawn": "../resources/project"}})", "../resources"},
        {R"({"Probe": {"spawn": "/etc/hostname"}})", "/etc/hostname"},
        {R"({"template": "Prefabs/None"})", "Prefabs/None"},
        {R"({"name": )", "parse error"},
    };
    for (const auto& [object, fault] : cases) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is loaded. The last case leaves its object open, and the closing
        // brackets added here make it a parse error.
        std::ofstream(root / "Scenes" / "Broken.json") << R"({"objects": [)" << object << "]}";
        Scenes::Load("Broken");
        StepFrames();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Scenes/Broken.json"), HasSubstr(fault))));
        EXPECT_EQ(Scenes::Active()->Name(), "TwoProbes");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
