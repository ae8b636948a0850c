/*
 * Plays the visual effects in a running scene and checks them by pixels, object counts and
 * callbacks. Each test makes or triggers an effect, steps the clock to a moment just before or
 * after something is due, and then looks at the screen or the world. The step lengths are
 * therefore part of each check: they add up from the start of the effect, so changing one shifts
 * the later checks of that test. Prefabs come through Make, plain components through Spawn.
 */
#include <set>

#include "engine/base/Names.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "support/RenderTest.h"
#include "visuals/backdrops/CloudGen.h"
#include "visuals/effects/BlancOrbScript.h"
#include "visuals/effects/EffectPool.h"
#include "visuals/effects/EffectsTools.h"
#include "visuals/effects/ObjectPoolerScript.h"
#include "visuals/effects/StoryParticleObject.h"
#include "visuals/overlays/EdgeGlower.h"
#include "visuals/overlays/FrostEffectBasic.h"
#include "visuals/overlays/StaticSwitchEffect.h"
#include "visuals/overlays/UIFloatingText.h"
#include "visuals/overlays/WaveExploPostProcessing.h"
#include "visuals/scenery/DynamicSortingOrder.h"

namespace game {
namespace {

using testing::Not;

class EffectsTest : public RenderTest {
protected:
    // The name is a path below Prefabs/Effects, and T has to be a component that Get finds on the
    // new copy.
    template <class T>
    static T* Make(const std::string& name) {
        return Instantiate(Template{"Prefabs/Effects/" + name})->Get<T>();
    }
};

TEST_F(EffectsTest, EachOneShotEffectShowsAndThenCleansUpAfterItself) {
    using namespace EffectsTools;
    const Vec3 at(0.f);
    // Each entry runs alone on an empty screen. The lambdas hold `at` by reference, which works
    // because they are called before the test returns.
    const std::vector<std::function<void()>> effects{
        [&] { RunBasicEffect(EffectType::LowerShine, at, kNoRotation, 1, kRed); },
        [&] { RunBasicEffect(EffectType::BluePetal, at, kNoRotation, 1, kRed); },
        [&] { RunBasicEffect(EffectType::RedPetal, at, kNoRotation, 1, kRed); },
        [&] { StartCircularBurst(at, kRed); },
        [&] { StartCircularTwirl(at, 1); },
        [&] { StartDiamondWave(at, 1.5f); },
        [&] { StartCrystalTouched("Blue", at); },
        [&] { StartCrystalTouched("Other", at); },
        [&] { StartHitEffect(at, kRed); },
        [&] { StartTwirl(at, Sprite::Load("Textures/Effects/Basic/Disc"), true, 1, Vec3(4)); },
        [&] { TeleportEffect::StartEffect(at, 0.1f, 0.2f); },
    };
    // Taken before the first effect, so any difference from it later is something that the effect
    // drew.
    const Bitmap empty = graphics->CaptureScreen();
    for (size_t i = 0; i < effects.size(); ++i) {
        effects[i]();
        // A quarter of a second in, the effect has to show; at 2.65 seconds no renderer may be
        // left. The next effect thus starts from an empty world, and the index in the message
        // tells which one failed.
        StepSeconds(0.25f);
        EXPECT_FALSE(graphics->CaptureScreen() == empty) << i;
        StepSeconds(2.4f);
        EXPECT_TRUE(World::FindAll<Renderer>().empty()) << i;
    }
}

// The second reset finds a time that is already 0. If it took that for the trail's own time, the
// trail would get 0 back after the frame instead of 1.
TEST_F(EffectsTest, ResettingATrailTwiceInAFrameStillGivesItsTimeBack) {
    TrailRenderer* trail = Spawn<TrailRenderer>();
    EffectsTools::ResetTrail(trail->GetObject());
    EffectsTools::ResetTrail(trail->GetObject());
    EXPECT_EQ(trail->Time, 0.f);
    StepFrames();
    EXPECT_EQ(trail->Time, 1.f);
}

TEST_F(EffectsTest, AnOutlineHasALineForEachEdge) {
    PolygonCollider* collider = Spawn<PolygonCollider>();
    // The triangle gives three edges and the single point none, hence three children. Child 1 is
    // the edge from (3, 0) to (0, 4), whose length of 5 becomes the texture's repeat along the
    // line.
    collider->SetPaths({{{0, 0}, {3, 0}, {0, 4}}, {{1, 1}}});
    EffectsTools::OutlineCollider(collider);
    ASSERT_EQ(collider->GetObject()->ChildCount(), 3);
    EXPECT_EQ(collider->GetObject()->Child(1)->Get<LineRenderer>()->SharedMaterial()->MainTextureScale, Vec2(5, 1));
}

TEST_F(EffectsTest, ThePoolHasEveryEffectGrowsAndTakesCopiesBack) {
    EffectPool* pool = Make<EffectPool>("EffectPool");
    // A second pool must give way to the first, so only the first is found afterwards.
    Make<EffectPool>("EffectPool");
    EXPECT_THAT(World::FindAll<EffectPool>(), testing::ElementsAre(pool));
    // Members with a negative value stand for no effect and must yield null, while each of the
    // others must yield an object.
    for (const auto& [name, value] : EnumMembers<EffectPool::EffectType>()) {
        EXPECT_EQ(pool->Spawn(static_cast<EffectPool::EffectType>(value), Vec3(0), kNoRotation, 1) != nullptr,
                  value >= 0);
    }
    std::set<Object*> lasting;
    // These get 0 as the last argument where the loop above passes 1. The set drops repeated
    // pointers, so a size of 5 shows that no copy was handed out twice while in use. After 1.1
    // seconds the copies spawned with 1 are no longer found, and these five still are.
    for (int i = 0; i < 5; ++i) lasting.insert(pool->Spawn(EffectPool::EffectType::Dust, Vec3(0), kNoRotation, 0));
    EXPECT_EQ(lasting.size(), 5u);
    StepSeconds(1.1f);
    EXPECT_EQ(World::FindAll<ParticleSystem>().size(), 5u);
}

TEST_F(EffectsTest, OrbsArriveAndGoBackToThePooler) {
    ObjectPoolerScript* pooler = Make<ObjectPoolerScript>("OrbPooler");
    StepFrames();
    BlancOrbScript::CreateOrbs(1, Vec3(0), {4, 4, 0});
    BlancOrbScript::ScatterOrbs(20, Vec3(0), kRed, 3);
    // One orb and twenty more make 21, all of them in use. With growth turned off, the next
    // request therefore has to come back empty.
    EXPECT_EQ(pooler->pool.size(), 21u);
    pooler->willGrow = false;
    EXPECT_FALSE(pooler->GetPooledObject());
    StepSeconds(2.1f);
    // The orbs are no longer found, yet pool[0] can still be read: they were put back, not
    // destroyed. The first one still lies where it arrived, at (4, 4).
    EXPECT_TRUE(World::FindAll<BlancOrbScript>().empty());
    EXPECT_LT(glm::distance(pooler->pool[0]->GetTransform()->Position2D(), Vec2(4, 4)), 1e-3f);
}

TEST_F(EffectsTest, ADartingOrbStaysNearWhereItStartedAndThenGoesBack) {
    ObjectPoolerScript* pooler = Make<ObjectPoolerScript>("OrbPooler");
    // Set before the first step, so that it is in place when the pooler first runs.
    pooler->poolSize = 1;
    StepFrames();
    Object* orb = pooler->GetPooledObject();
    ASSERT_TRUE(orb);
    orb->GetTransform()->SetPosition(Vec3(2.f, 1.f, 0.f));
    orb->Get<BlancOrbScript>()->InitOrb(kRed);
    EXPECT_TRUE(orb->IsActive());
    float farthest = 0.f;
    for (int frame = 0; frame < 80; ++frame) {
        StepFrames();
        farthest = std::max(farthest, glm::distance(orb->GetTransform()->Position2D(), Vec2(2.f, 1.f)));
    }
    EXPECT_GT(farthest, 0.f);
    // A distance of up to 5 along each axis allows the corner of a square, 5 times the root of 2
    // or about 7.07. The small extra absorbs rounding.
    EXPECT_LE(farthest, 5.f * std::sqrt(2.f) + 1e-3f);
    StepSeconds(0.3f);
    EXPECT_FALSE(orb->IsActive()) << "back in the pool after three darts of half a second";
}

TEST_F(EffectsTest, CloudsKeepComingUntilTheGeneratorIsToldToStopAndAgainWhenToldToGoOn) {
    auto* clouds = Spawn<CloudGen>("Clouds");
    clouds->cloudSprites = {Sprite::Load("Textures/Env/Sky/Wisp")};
    clouds->initNumClouds = 2;
    clouds->cloudPerSec = 4.f;
    StepFrames();
    const auto count = [clouds] { return clouds->GetObject()->ChildCount(); };
    EXPECT_EQ(count(), 3u) << "the first ones, and one coming in from the left";
    StepSeconds(1.f);
    // Four a second for one second on top of the three makes 7.
    EXPECT_EQ(count(), 7u);
    clouds->SetShouldSpawnCloud(false);
    StepSeconds(1.f);
    EXPECT_EQ(count(), 7u);
    clouds->SetShouldSpawnCloud(true);
    clouds->SetShouldSpawnCloud(true);  // No change, and no second stream.
    // One cloud comes at once and others after 0.25, 0.5 and 0.75 seconds, so 7 becomes 11. A
    // second stream would have made it 15.
    StepSeconds(0.9f);
    EXPECT_EQ(count(), 11u);
}

TEST_F(EffectsTest, TheStoryTransitionEndsInWhiteAndAStoryOpensFromIt) {
    int calls = 0;
    StoryParticleObject::StartEffect([&] { ++calls; }, {}, 2.2f);
    StepSeconds(1.3f);
    EXPECT_EQ(calls, 0);
    // The callback is due between 1.3 and 1.45 seconds, and the screen must be white by then, so
    // that whatever the caller swaps in stays hidden.
    StepSeconds(0.15f);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(At(0, 0), LooksLike(kWhite));

    StoryParticleObject::StartEffectMidpoint(
        1, [&] { ++calls; }, true);
    StepSeconds(0.95f);
    EXPECT_THAT(At(4, -4), LooksLike(kWhite));
    // Long enough for the whole second half: its callback brings the count to 2, and every pixel
    // has to be black again.
    StepSeconds(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(graphics->CaptureScreen() == Bitmap({100, 100}, kBlack));
}

TEST_F(EffectsTest, TheStoryFaderWhitensOnRequestAndAnEndCanBeDelayed) {
    StoryParticleObject::FadeTexture(1.f, 0.5f);
    StepSeconds(0.25f);
    EXPECT_THAT(At(0, 0), testing::Not(LooksLike(kWhite))) << "halfway";
    StepSeconds(0.3f);
    EXPECT_THAT(At(0, 0), LooksLike(kWhite));

    StoryParticleObject* gust = World::Find<StoryParticleObject>();
    ASSERT_TRUE(gust);
    // The call returns the object itself, so that it can be chained. White must hold at 0.9
    // seconds and be gone at 1.4.
    EXPECT_EQ(gust->DelayedEnd(0.2f, 1.f, 1.f), gust);
    StepSeconds(0.9f);
    EXPECT_THAT(At(0, 0), LooksLike(kWhite)) << "not before the delay";
    StepSeconds(0.5f);
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
}

TEST_F(EffectsTest, StaticHidesTheSceneJustWhenCallersSwapIt) {
    Square(kRed, {}, 20.f);
    Make<StaticSwitchEffect>("StaticSwitch")->Activate();
    // The red square fills the view. It shows at 0.45 seconds, is covered by something bluer at
    // 1.25, and shows again at 1.9.
    StepSeconds(0.45f);
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    StepSeconds(0.8f);
    EXPECT_GT(At(4.9f, 4.9f).b, At(4.9f, 4.9f).r);
    StepSeconds(0.65f);
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(EffectsTest, FrostAndGlowKeepToTheEdgesAndGoAgain) {
    FrostEffectBasic::SpawnFrostEffect()->BeginFrost();
    StepSeconds(1);
    EXPECT_GT(At(4.9f, 4.9f).b, 0.6f);
    EXPECT_LT(At(0, 0).b, 0.15f);
    // This has to end the frost begun above, or the corner would stay blue.
    FrostEffectBasic::SpawnFrostEffect()->EndFrost(false);
    StepSeconds(0.9f);
    EXPECT_THAT(At(4.9f, 4.9f), LooksLike(kBlack));

    EdgeGlower* glower = Make<EdgeGlower>("EdgeGlower");
    glower->GlowAndFade(0.2f, 0.73f);
    // Glow comes while the fade is still pending and has to cancel it, as the edge must be bright
    // a second later.
    glower->Glow();
    StepSeconds(1);
    EXPECT_GT(At(4.9f, 0).r, 0.6f);
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
    // No time passes before the next check, so the glow has to vanish at once instead of fading.
    glower->StopGlow();
    EXPECT_THAT(At(4.9f, 0), LooksLike(kBlack));
}

TEST_F(EffectsTest, AWavePeaksHalfwayAndLeavesTheCamera) {
    const Ref wave = WaveExploPostProcessing::Get();
    wave->StartIt({50, 50}, 0.3f, 0.8f);
    // Half of the 0.8 seconds. The wave is a ring by now: lit 3 units out, dark at its centre.
    StepSeconds(0.4f);
    EXPECT_THAT(At(3, 0), Not(LooksLike(kBlack)));
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
    StepSeconds(0.45f);
    // At 0.85 seconds the wave is over, and the reference turns false because its component is
    // gone.
    EXPECT_FALSE(wave);
}

TEST_F(EffectsTest, FloatingNumbersRiseAndFadeInTheirColourAndABannerAlwaysCallsBack) {
    UIFloatingText* texts = Make<UIFloatingText>("FloatingTexts");
    std::vector<Color> colours;
    // The text picks the colour: a positive number is green, zero is red and anything that is no
    // number is black.
    for (const char* text : {"5", "0", "abc"}) texts->Show(Vec3(0), text);
    for (const Text* text : World::FindAll<Text>()) colours.push_back(text->GetColor());
    EXPECT_THAT(colours, testing::ElementsAre(kGreen, kRed, kBlack));
    const Text* number = World::FindAll<Text>().front();
    const float start = number->GetTransform()->Position().y;
    StepSeconds(0.5f);
    // Half a second lifts the number by 0.75 and halves its alpha, so it rises 1.5 units a second
    // and fades out in one.
    EXPECT_NEAR(number->GetTransform()->Position().y - start, 0.75f, 0.05f);
    EXPECT_NEAR(number->GetColor().a, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_EQ(texts->GetObject()->ChildCount(), 1);

    int calls = 0;
    texts->ShowNormalText(
        Vec3(0), "Label", kRed, [&] { ++calls; }, 1);
    texts->ShowBannerText(
        Vec3(0), "Stays", kRed, [&] { ++calls; }, 3);
    // Destroying a banner early must still run its callback, as a caller may be waiting for it.
    // That makes the third call.
    texts
        ->ShowBannerText(
            Vec3(0), "Cut short", kRed, [&] { ++calls; }, 3)
        ->DestroyNow();
    StepSeconds(3.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(texts->GetObject()->ChildCount(), 0);
}

TEST_F(EffectsTest, ThingsSortByTheirLowerEdgeOnAnyScreen) {
    SpriteRenderer* low = Square(kRed, {0, 2});
    low->GetObject()->Add<DynamicSortingOrder>();
    Square(kGreen, {0, 3})->GetObject()->Add<DynamicSortingOrder>();
    StepFrames();
    // The red square stands lower and so has to be drawn in front, although the green one was made
    // after it.
    EXPECT_THAT(At(0, 2), LooksLike(kRed));
    const Display phone({1080, 1920});
    // A frame has to pass so that the order can follow the new screen size.
    StepFrames();
    EXPECT_EQ(low->SortingOrder(), -360);
}

}  // namespace
}  // namespace game
