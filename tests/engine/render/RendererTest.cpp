/*
 * Draws small scenes and checks the colour of single points in the picture, so that sorting,
 * batching, cameras, effects, lines, meshes and particles are judged by what reaches the screen.
 * At reads a world point, and a change made between two readings shows in the second, so the order
 * of lines within a test matters. Draw calls are counted where the picture alone would not show
 * whether batching worked.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/render/effects/SpriteEffects.h"
#include "support/RenderTest.h"

namespace engine {
namespace {

using RendererTest = RenderTest;

TEST_F(RendererTest, SortsByLayerThenOrderThenDepth) {
    SpriteRenderer* red = Square(kRed);
    SpriteRenderer* green = Square(kGreen);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    // From here each change must outweigh the one before: a greater z puts green behind, order 1
    // brings it in front in spite of its depth, and the layer sends it behind in spite of its
    // order.
    green->GetTransform()->SetPosition(Vec3(0, 0, 1));
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    green->SetSortingOrder(1);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    green->SetSortingLayer("BackGround");
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    red->SetAlpha(0.5f);
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.5f, 0.5f, 0, 1}));
    EXPECT_THROW(red->SetSortingLayer("Nowhere"), ResourceError);
}

TEST_F(RendererTest, APictureKeepsItsWayUpThroughAFileAndFlipsAboutItsPivot) {
    Bitmap picture({32, 32}, kBlue);
    for (int i = 0; i < 16 * 16; ++i) picture.SetPixel(i % 16, 16 + i / 16, kRed);
    const auto file = std::filesystem::path(testing::TempDir()) / "huemend-upper-left.png";
    picture.SavePng(file);
    SpriteRenderer* sprite = Square(kWhite, {}, 1.f);
    // At 8 pixels to the unit the 32 pixels span 4 units, up and right from a pivot in the lower
    // left corner. World (1, 3) is therefore pixel (8, 24), in the red quarter, and (1, 1) is
    // pixel (8, 8), in the blue.
    sprite->SetSprite(Sprite::FromTexture(Texture::FromFile(file), {0, 0}, 8.f));

    EXPECT_THAT(At(1, 3), LooksLike(kRed));
    EXPECT_THAT(At(1, 1), LooksLike(kBlue));
    sprite->FlipX = true;
    EXPECT_THAT(At(-1, 3), LooksLike(kRed));
    EXPECT_EQ(sprite->Bounds(), (Rect{{-4, 0}, {0, 4}}));
    std::filesystem::remove(file);
}

TEST_F(RendererTest, MaterialCopiesShareADrawCallAndStillLookDifferent) {
    std::vector<SpriteRenderer*> props;
    for (int i = 0; i < 10; ++i) {
        props.push_back(Square(kRed, {i - 4.5f, 0}, 0.9f));
        props.back()->SetSharedMaterial(Material::Load("Materials/Recolour"));
        // Odd squares stay red with 1.4 and even ones turn grey with -0.5, so neighbours would
        // betray a value shared by mistake. Setting it must not write through to the loaded
        // material, which keeps its -0.3.
        props.back()->OwnMaterial()->SetFloat("_YOffset", i % 2 ? 1.4f : -0.5f);
        Square(kGreen, {i - 4.5f, 3}, 0.9f);  // Sorted in between, but in nobody's way.
    }
    EXPECT_THAT(At(-4.5f, 0), IsGrey());
    EXPECT_THAT(At(-3.5f, 0), LooksLike(kRed));
    // One call for the ten recoloured squares and one for the ten green, although they were made
    // in turn.
    EXPECT_EQ(graphics->DrawCalls(), 2);
    EXPECT_FLOAT_EQ(Material::Load("Materials/Recolour")->GetFloat("_YOffset"), -0.3f);
}

TEST_F(RendererTest, BatchingNeverMovesASpriteUnderOneThatItOverlaps) {
    Square(kRed);
    Square(kGreen)->SetSharedMaterial(Material::Load("Materials/Additive"));
    // Joining blue to red's call would put it under the additive green and turn the centre to (0,
    // 1, 1). At x = 1.5 the small blue square is out of the way, and red plus green shows yellow.
    Square(kBlue, {}, 1.f);
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    EXPECT_THAT(At(1.5f, 0), LooksLike(Color{1, 1, 0, 1}));
}

TEST_F(RendererTest, ACameraDrawsOnlyItsLayersIntoItsTexture) {
    Camera* spy = Spawn<Camera>();
    spy->Depth = -1;
    spy->CullingMask = LayerMask::Of({"ColourParticle"});
    spy->TargetTexture = Texture::Create(Texture::Kind::RenderTarget, {10, 10});
    Square(kRed, {-3, 3})->GetObject()->SetLayer(Layers::Index("ColourParticle"));
    Square(kGreen, {3, 3});

    EXPECT_THAT(At(-3, 3), LooksLike(kBlack));
    const Bitmap seen = graphics->Read(*spy->TargetTexture);
    EXPECT_THAT(seen.GetPixel(2, 8), LooksLike(kRed));
    EXPECT_THAT(seen.GetPixel(8, 8), LooksLike(kBlack));
}

TEST_F(RendererTest, ScreenPointsAgreeWithThePictureUnderATurnedAndBoxedCamera) {
    camera->GetTransform()->SetPosition(Vec2(20, 7));
    camera->GetTransform()->SetAngle(40);
    camera->Viewport = {{0.25f, 0}, {1, 0.5f}};
    Square(kRed, {23, 9}, 1.f);
    EXPECT_THAT(At(23, 9), LooksLike(kRed));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(camera->WorldToScreen({23, 9})), Vec2(23, 9)), 1e-4f);
}

TEST_F(RendererTest, EffectsChainAndAreSkippedWhileIdle) {
    // Ten wide about x = -5, so its right edge runs along x = 0, and the point at 0.15 stays black
    // until the blur carries red across.
    Square(kRed, {-5, 0}, 10.f);
    BlurEffect* blur = camera->GetObject()->Add<BlurEffect>();
    VignetteEffect* vignette = camera->GetObject()->Add<VignetteEffect>();
    blur->BlurSize = 0;
    EXPECT_THAT(At(0.15f, 0), LooksLike(kBlack));
    EXPECT_EQ(graphics->DrawCalls(), 1);

    blur->BlurSize = 12;
    vignette->Intensity = 1;
    EXPECT_GT(At(0.15f, 0).r, 0.15f);
    EXPECT_GT(At(-2, 0).r, 0.85f);
    EXPECT_LT(At(-4.9f, 4.9f).r, 0.1f);
}

TEST_F(RendererTest, ABloomGlowsAroundOnlyWhatOutshinesItsThreshold) {
    Square(kWhite, {}, 4.f);
    BloomEffect* bloom = camera->GetObject()->Add<BloomEffect>();
    bloom->Threshold = 0.5f;
    bloom->Intensity = 1.f;
    EXPECT_GT(At(2.2f, 0).r, 0.04f);
    EXPECT_THAT(At(4.5f, 4.5f), LooksLike(kBlack));
    bloom->Threshold = 1.f;
    EXPECT_THAT(At(2.2f, 0), LooksLike(kBlack));
}

TEST_F(RendererTest, FrostCreepsInFromTheEdges) {
    FrostEffect* frost = camera->GetObject()->Add<FrostEffect>();
    frost->FrostAmount = 0.5f;
    frost->SeeThrough = 0.f;
    EXPECT_GT(At(-4.9f, -4.9f).b, 0.5f);
    EXPECT_THAT(At(0, 0), LooksLike(kBlack));
    frost->FrostAmount = 0.f;
    EXPECT_THAT(At(-4.9f, -4.9f), LooksLike(kBlack));
}

TEST_F(RendererTest, ASpriteEffectStandsInOnlyWhileEnabled) {
    GrayScaleEffect* grey = Square(kRed)->GetObject()->Add<GrayScaleEffect>();
    EXPECT_THAT(At(0, 0), IsGrey());
    grey->SetEnabled(false);
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(RendererTest, AShineLightsOnlyItsBandOfThePicture) {
    auto* shine = Square(kRed)->GetObject()->Add<ShinyReflectionEffect>();
    shine->Gloss = 1.f;
    EXPECT_GT(At(0, 0).g, 0.85f);
    EXPECT_THAT(At(-1.5f, 0), LooksLike(kRed));
    EXPECT_THAT(At(-3, 0), LooksLike(kBlack));
    shine->Location = 0.1f;
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(RendererTest, AClipCutsFromTheTopAndGreysWhatIsLeft) {
    auto* clip = Square(kRed)->GetObject()->Add<ClippingEffect>();
    clip->ClipAmount = 0.5f;
    EXPECT_THAT(At(0, 1), LooksLike(kBlack));
    EXPECT_THAT(At(0, -1), LooksLike(kRed));
    clip->BwAmount = 1.f;
    EXPECT_THAT(At(0, -1), IsGrey());
    EXPECT_GT(At(0, -1).r, 0.1f);
}

TEST_F(RendererTest, ALineThatDoublesBackOrStuttersGrowsNoSpike) {
    LineRenderer* line = Spawn<LineRenderer>();
    line->SetWidth(1);
    // The repeated point makes a piece without direction, and the way back turns by almost 180
    // degrees, where a sharp mitre would shoot far out. Half the width past x = 1 is 1.5, so 1.2
    // may be covered but 1.8 may not.
    line->Positions = {{-4, 0}, {1, 0}, {1, 0}, {-4, 0.1f}};
    EXPECT_THAT(At(-1, 0), LooksLike(kWhite));
    EXPECT_THAT(At(1.2f, 0), LooksLike(kWhite));
    EXPECT_THAT(At(1.8f, 0), LooksLike(kBlack));
}

TEST_F(RendererTest, ATrailShortensFromItsTailWhetherOrNotFramesAreDrawn) {
    TrailRenderer* trail = Spawn<TrailRenderer>();
    trail->SetWidth(1);
    trail->Time = 0.5f;
    for (int i = 0; i <= 60; ++i, StepFrames()) trail->GetTransform()->SetPosition(Vec2(-4 + i * 8 / 60.f, 0));
    EXPECT_THAT(At(2, 0), LooksLike(kWhite));
    EXPECT_THAT(At(-2, 0), LooksLike(kBlack));
    // Longer than the trail's 0.5 seconds, so even its newest points have run out although the
    // object stands still.
    StepSeconds(0.6f);
    EXPECT_THAT(At(3.5f, 0), LooksLike(kBlack));
}

TEST_F(RendererTest, AConcavePolygonIsFilledWhicheverWayItIsWound) {
    // The notch reaches down to (0, -2), so (0, 1) lies between the two arms and would be filled
    // if the outline were treated as convex. The second pass reverses the points to wind them
    // clockwise.
    std::vector<Vec2> notched{{-4, -4}, {4, -4}, {4, 4}, {0, -2}, {-4, 4}};
    MeshRenderer* mesh = Spawn<MeshRenderer>();
    for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(notched)) {
        mesh->Shape = Mesh::FromPolygon(notched);
        EXPECT_THAT(At(3, 0), LooksLike(kWhite));
        EXPECT_THAT(At(-3, 0), LooksLike(kWhite));
        EXPECT_THAT(At(0, 1), LooksLike(kBlack));
    }
}

TEST_F(RendererTest, ParticlesBurstOnceHoldWhilePausedAndDieOut) {
    ParticleSystem* system = Spawn<ParticleSystem>();
    system->Burst = 5;
    system->Rate = 10;
    system->Lifetime = 2;
    system->StartColor = kRed;
    StepSeconds(1.5f);
    // A burst of 5 and one second at 10 a second make 15, where emitting for the whole 1.5 seconds
    // would make 20. None has reached its 2 seconds yet. The pause below outlasts that lifetime,
    // so particles that went on ageing would be gone.
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
    system->Pause();
    StepSeconds(3);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    system->Play();
    StepSeconds(2);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(RendererTest, EveryShaderCompilesAndEveryMaterialLoads) {
    const std::vector<std::string> shaders = Resources::List("Shaders", ".frag");
    ASSERT_FALSE(shaders.empty());
    for (const std::string& path : shaders) {
        // Takes off the leading folder to get the shader's name. Since the squares differ in
        // shader they cannot share calls, which is why the calls must equal the number of shaders.
        Square(kWhite)->SetSharedMaterial(Material::Create(path.substr(path.find('/') + 1)));
    }
    graphics->DrawFrame();
    EXPECT_EQ(graphics->DrawCalls(), std::ssize(shaders));
    for (const std::string& path : Resources::List("Materials", ".json")) EXPECT_NO_THROW(Material::Load(path));
    EXPECT_THROW(Shader::Find("Missing"), ResourceError);
}

}  // namespace
}  // namespace engine
