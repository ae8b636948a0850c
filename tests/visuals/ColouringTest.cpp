/*
 * Renders small scenes and samples pixels to check how colour comes to a level: wipes that climb a
 * prop, paint that pools and floods the ground, and gradients behind the scene. The recolouring
 * calls are static and act on whatever props exist, while the flood runs through a spawner with a
 * fixed pool of drops. Since a sample shows the picture at that moment, each test steps time first
 * when the effect needs it, or samples at once to prove a call acts immediately.
 */
#include "actors/bees/BeeScript.h"
#include "engine/scene/Template.h"
#include "support/RenderTest.h"
#include "visuals/backdrops/GradientTexture.h"
#include "visuals/backdrops/MultiGradientChanger.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/LevelBackground.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

using testing::Not;

class WipeTest : public RenderTest {
protected:
    WipeTest() {
        // The square is 8 units high and centred, so it spans -4 to 4. A sample at -3.9 sits just
        // inside the lower edge, the first place a rising wipe would reach.
        SpriteRenderer* sprite = Square(kRed, {}, 8.f);
        sprite->SetSharedMaterial(Material::Load("Materials/Recolour"));
        prop = sprite->GetObject()->Add<RecolourAnimation>();
        RecolourableManager::UpdateRecolourables();
        StepFrames();
    }

    RecolourAnimation* prop;
};

TEST_F(WipeTest, ColourRisesFromTheBottomAndSinksBack) {
    EXPECT_THAT(At(0, -3.9f), IsGrey());
    EXPECT_FALSE(RecolourAnimation::IsAnyRecolouring());
    RecolourAnimation::RecolourAllRecolourables();
    StepSeconds(0.5f);
    EXPECT_THAT(At(0, -2), LooksLike(kRed));
    EXPECT_THAT(At(0, 2), IsGrey());
    EXPECT_FALSE(prop->IsRecoloured());
    StepSeconds(0.95f);
    // At 1.45 s the prop itself is finished while the shared state still reports a recolouring, so
    // the two must not be taken for the same thing.
    EXPECT_TRUE(prop->IsRecoloured() && !prop->IsRecolouring && RecolourAnimation::IsAnyRecolouring());

    RecolourAnimation::DecolourAllRecolourables();
    // The way back takes about two seconds: still running at 1.95 s and over by 2.05 s.
    StepSeconds(1.95f);
    EXPECT_TRUE(prop->IsDecolouring);
    StepSeconds(0.1f);
    EXPECT_FALSE(prop->IsDecolouring || RecolourAnimation::IsAnyRecolouring());
    EXPECT_THAT(At(0, -3.9f), IsGrey());
}

TEST_F(WipeTest, AnImmediateDecolourDoesNotStopARunningWipeAndTheDeadTakeNoPart) {
    RecolourAnimation::RecolourAllRecolourables();
    StepSeconds(0.5f);
    RecolourAnimation::DecolourAllRecolourablesImmediate();
    EXPECT_THAT(At(0, -2), IsGrey());
    // The immediate call changes the picture but leaves the wipe running, so the next update
    // writes the wipe's progress again and the colour returns.
    StepFrames();
    EXPECT_THAT(At(0, -2), LooksLike(kRed));

    prop->GetObject()->DestroyNow();
    RecolourAnimation::RecolourAllRecolourables();
    // With its only prop destroyed, the call has nothing to start, and the shared state must not
    // report a wipe that nobody would ever end.
    EXPECT_FALSE(RecolourAnimation::IsAnyRecolouring());
}

/// Green ground, 40 units across, under the game's own colouring.
class FloodTest : public RenderTest {
protected:
    static constexpr auto kDrawing = ColourPhysicsSpawner::SpawnParticleType::Drawing;

    FloodTest() {
        camera->OrthographicSize = 20;
        // This square only lends its sprite and scale to the ground prefab and is then destroyed,
        // as it would otherwise be drawn in full green over the ground being tested.
        SpriteRenderer* model = Square(kGreen, {}, 40.f);
        Object* object = Instantiate(Template{"Prefabs/Level/Ground"});
        object->GetTransform()->SetLocalScale(model->GetTransform()->LocalScale());
        object->Get<SpriteRenderer>()->SetSprite(model->GetSprite());
        object->Get<SpriteRenderer>()->SetColor(kGreen);
        model->GetObject()->DestroyNow();
        ground = object->Get<LevelBackground>();
        spawner = Instantiate(Template{"Prefabs/Level/Colouring"})->Get<ColourPhysicsSpawner>();
        // The pool has to exist before any drop is spawned, since drops are taken from it.
        spawner->InitializePool();
        StepSeconds(0.3f);
    }

    // Counts the pool entries marked active. The pool keeps its entries when drops are released,
    // so its size alone would not tell.
    int DropsInUse() const {
        return std::ranges::count(spawner->Pool(), true, &ColourPhysicsSpawner::ParticleInfo::_isActive);
    }

    LevelBackground* ground;
    ColourPhysicsSpawner* spawner;
};

TEST_F(FloodTest, PaintPoolsWhereItIsPouredAndTheFloodLeavesAllInColour) {
    spawner->SpawnParticle(12, {-8, 10}, kBlue, kDrawing);
    StepSeconds(0.5f);
    // The paint is blue but the sample is green: drops uncover the ground's own colour and do not
    // tint it.
    EXPECT_THAT(At(-8, 10), LooksLike(kGreen));
    EXPECT_THAT(At(8, -10), IsGrey());

    spawner->BeginColourLevel(false);
    StepSeconds(1.75f);
    EXPECT_FALSE(spawner->IsActive);
    // Watches each frame across the moment when the spawner becomes active again. The drops are
    // given back around then, and the ground must stay coloured without them, with no grey frame
    // between.
    for (int frame = 0; frame < 8; ++frame, StepFrames()) EXPECT_THAT(At(18, 18), LooksLike(kGreen)) << frame;
    EXPECT_TRUE(spawner->IsActive);
    EXPECT_EQ(DropsInUse(), 0);
}

TEST_F(FloodTest, AFloodWithNoPaintStillFinishesButOneCutShortDoesNot) {
    spawner->BeginColourLevel(false);
    // Starting twice must not leave a second flood behind: one reset has to stop everything, so
    // the ground is still grey 2 s later.
    spawner->BeginColourLevel(false);
    StepSeconds(0.2f);
    spawner->ResetBoundaries();
    StepSeconds(2);
    EXPECT_THAT(At(0, -18), IsGrey());

    spawner->BeginColourLevel(false);
    StepSeconds(0.6f);
    EXPECT_THAT(At(0, 18), LooksLike(kGreen));
}

TEST_F(FloodTest, ALevelWithACheckpointGainsItsColourInTwoSteps) {
    ground->SetHasTwoEndpoints(true);
    ground->SetPartialColour(true);
    ground->CompleteFlood();
    const Color firstWalk = At(0, 0);
    EXPECT_THAT(firstWalk, Not(testing::AnyOf(IsGrey(), LooksLike(kGreen))));

    ground->SetPartialColour(false);
    ground->SetCanBeBlackAndWhite(true);
    StepSeconds(1.5f);
    // Changing the flags alone must not alter the picture, even after 1.5 s. The ground keeps its
    // in-between colour until the next flood completes.
    EXPECT_THAT(At(0, 0), LooksLike(firstWalk));
    ground->CompleteFlood();
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
}

TEST_F(FloodTest, PouringIsRationedAndAFullPoolReusesItsOldestDrop) {
    // The spawner reads only the bee's tag, so the bee need not wake.
    BeeScript* bee = Object::CreateDormant("Bee")->Add<BeeScript>();
    spawner->OnDrawSpawn(bee, {0, 0, 0}, {2, 0, 0}, true);
    // Two strokes of 2 units each arrive in the same frame and yield 18 drops between them. This
    // figure depends on the spawner's spacing and limits, so changing either changes it.
    spawner->OnDrawSpawn(bee, {2, 0, 0}, {4, 0, 0}, true);
    EXPECT_EQ(DropsInUse(), 18);

    while (DropsInUse() < std::ssize(spawner->Pool())) spawner->SpawnParticle({0, 0}, kBlue, kDrawing);
    spawner->SpawnParticle({15, 15}, kBlue, kDrawing);
    StepSeconds(0.6f);
    const auto distanceOf = [&](int entry) {
        return glm::distance(spawner->Pool()[entry]._particle->GetTransform()->Position2D(), Vec2(15, 15));
    };
    // Entry 0 was filled first and is the one moved to the new spot. Entry 1 stays near the
    // origin, about 21 units away; the loose limits allow for drops drifting during the 0.6 s.
    EXPECT_LT(distanceOf(0), 3.f);
    EXPECT_GT(distanceOf(1), 10.f);
}

using BackdropTest = RenderTest;

TEST_F(BackdropTest, AGradientFollowsTheCameraAndFillsItsView) {
    GradientTexture* gradient = Square(kWhite)->GetObject()->Add<GradientTexture>();
    gradient->TopColor = kRed;
    gradient->BottomColor = kBlue;
    StepFrames();
    camera->GetTransform()->SetPosition(Vec2(100, 0));
    camera->OrthographicSize = 10;
    StepFrames();
    // The camera now sees x from 90 to 110 and y from -10 to 10, so these samples lie just inside
    // opposite corners. The lower one is a quarter red: the blend does not reach the pure bottom
    // colour there.
    EXPECT_THAT(At(109.9f, 9.9f), LooksLike(kRed));
    EXPECT_THAT(At(90.1f, -9.9f), LooksLike(Color{0.25f, 0, 0.75f, 1}));
}

TEST_F(BackdropTest, MenuGradientsBlendBetweenPagesAndRepeat) {
    auto* backdrop = Instantiate(Template{"Prefabs/TwoPageBackdrop"})->Get<MultiGradientChanger>();
    StepFrames();
    backdrop->ShowPages(std::array{1.f, 1.f, 0.f, 1.f});
    EXPECT_THAT(At(4.9f, 4.9f), LooksLike(kRed));
    // Only the two middle numbers change. With 1 and 0 the first page shows alone in red; with 0.5
    // each, red and blue mix evenly.
    backdrop->ShowPages(std::array{1.f, 0.5f, 0.5f, 1.f});
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0, 0.5f, 1}));
}

}  // namespace
}  // namespace game
