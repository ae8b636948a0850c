/*
 * Checks fades of sprites, images, texts, lines and camera effects, together with the colour
 * helpers that they build on. The fixture hangs drawables under one root; a test starts a tween on
 * the root or on a child, steps the clock past its duration and reads the alpha or parameter back.
 * Where a fade is undone, the earlier alpha comes from a list that the test holds or from a value
 * saved by a previous call, so the order of the calls matters. The colour tests need no scene.
 */
#include <set>

#include "core/tools/ColourText.h"
#include "core/tools/ColourTools.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/CameraEffects.h"
#include "engine/render/effects/SpriteEffects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace ColourTools;
using namespace TweenUtilities;
using testing::ElementsAre;
using testing::FloatNear;

class Fades : public WorldTest {
protected:
    template <class T>
    Ref<T> AddChild(float alpha) {
        const Ref<T> drawable = Object::Create("Child", root)->Add<T>();
        SetAlpha(drawable, alpha);
        return drawable;
    }

    // Inactive sprites are included so that a test can show they were left alone. The values come
    // in the order in which the children were added.
    std::vector<float> SpriteAlphas() const {
        std::vector<float> alphas;
        for (auto* sprite : root->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            alphas.push_back(sprite->GetAlpha());
        }
        return alphas;
    }

    Ref<Object> root = Object::Create("Root");
};

TEST_F(Fades, ATreeFadesOutAndBackSparingIgnoredAndInactiveSprites) {
    AddChild<SpriteRenderer>(0.5f);
    const auto ignored = AddChild<SpriteRenderer>(1.f);
    AddChild<SpriteRenderer>(1.f)->GetObject()->SetActive(false);
    const auto worldText = AddChild<Text>(1.f);

    std::vector<SpriteAlphaInfo> before;
    FadeAllSprites(root, 0.f, 0.2f, before, {ignored});
    StepSeconds(0.3f);
    EXPECT_THAT(SpriteAlphas(), ElementsAre(0.f, 1.f, 1.f));
    EXPECT_EQ(worldText->GetColor().a, 0.f);

    RestoreAllSpritesAlpha(before, 0.2f);
    StepSeconds(0.3f);
    EXPECT_THAT(SpriteAlphas(), ElementsAre(0.5f, 1.f, 1.f));
}

// Three fades of one second with a half-second hold between them take 1 + 0.5 + 1 + 0.5 + 1 = 4
// seconds.
TEST_F(Fades, ChildrenCrossFadeInTurnAndTheLastStays) {
    for (int i = 0; i < 3; ++i) AddChild<SpriteRenderer>(0.f);
    EXPECT_FLOAT_EQ(FadeInSequence(root, 1.f, 1.f, 0.5f).Duration(), 4.f);
    StepSeconds(1.25f);
    EXPECT_THAT(SpriteAlphas(), ElementsAre(1.f, 0.f, 0.f));
    // At 2 s the second fade, begun at 1.5 s, is halfway in time but already at 0.75, so the
    // change is eased and not linear.
    StepSeconds(0.75f);
    EXPECT_THAT(SpriteAlphas(), ElementsAre(FloatNear(0.25f, 0.02f), FloatNear(0.75f, 0.02f), 0.f));
    StepSeconds(2.5f);
    EXPECT_THAT(SpriteAlphas(), ElementsAre(0.f, 0.f, 1.f));
}

TEST_F(Fades, ImagesReturnToTheAlphaSavedLastEvenInAPause) {
    const auto image = AddChild<Image>(0.8f);
    SetImageAlphaRecursive(root, 0.5f, true);
    // Each saving call keeps the alpha it finds. This one overwrites the saved 0.8 with 0.5, which
    // is therefore what comes back.
    SetImageAlphaRecursive(root, 0.f, true);
    Time::SetScale(0.f);
    // The last argument makes the fade run on real time; without it nothing would move while the
    // scale is 0.
    RestoreImageAlpha(root, true, 0.1f, true);
    StepSeconds(0.2f);
    EXPECT_EQ(image->GetColor().a, 0.5f);

    // A duration of 0 applies at once, with no step of the clock. The restore after it leaves 0.25
    // and does not go back to the older 0.5.
    FadeAllImagesText(root, 0.25f, 0.f);
    RestoreImageAlpha(root);
    EXPECT_EQ(image->GetColor().a, 0.25f);
}

// One line is logged for each text that is changed, the parent first. The hidden text adds no line
// and keeps its alpha.
TEST_F(Fades, ATextTreeTakesTheAlphaExceptWhereSwitchedOff) {
    const Ref<Text> top = root->Add<Text>();
    const Ref<Text> below = AddChild<Text>(1.f);
    const Ref<Text> hidden = AddChild<Text>(1.f);
    hidden->GetObject()->SetActive(false);
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    SetAlphaRecursive(top, 0.4f);
    EXPECT_EQ(top->GetColor().a, 0.4f);
    EXPECT_EQ(below->GetColor().a, 0.4f);
    EXPECT_EQ(hidden->GetColor().a, 1.f);
    EXPECT_THAT(lines, ElementsAre("TEXT: Root", "TEXT: Child"));
}

TEST(Colours, AMaterialsTintKeepsItsHue) {
    // A copy is tinted so that the shared default material keeps its own colour.
    const MaterialPtr material = Material::Default().Copy();
    material->SetColor(Color(1.f, 0.5f, 0.f, 1.f));
    SetTintAlpha(*material, 0.25f);
    EXPECT_EQ(material->GetColor("_Color"), Color(1.f, 0.5f, 0.f, 0.25f));
}

// The ends have different colours, so a fade that wrote one colour to both would be noticed.
TEST_F(Fades, ALineKeepsTheColoursOfItsEnds) {
    const auto line = AddChild<LineRenderer>(1.f);
    line->EndColor = redColor;
    DOFade(line, 0.f, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(line->StartColor, Color::White().WithAlpha(0.f));
    EXPECT_EQ(line->EndColor, redColor.WithAlpha(0.f));
}

TEST_F(Fades, TextsFadeByCharacterAndCountUp) {
    const auto text = AddChild<Text>(0.f);
    text->SetText("Meadow");
    // The characters start one after another, so partway through the first and the last differ.
    DOCharFade(text, 0.f, 1.f, 0.5f, 0.2f, 0.3f);
    EXPECT_EQ(text->CharacterAlpha(5), 0.f);
    StepSeconds(0.35f);
    EXPECT_NE(text->CharacterAlpha(0), text->CharacterAlpha(5));
    StepSeconds(0.7f);
    // What is seen is the character's alpha times the text's own, which began at 0, so the tween
    // has to bring both to 1.
    EXPECT_EQ(text->CharacterAlpha(5) * text->GetColor().a, 1.f);

    TweenNumberText(text, 120, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(text->GetText(), "120");
}

TEST_F(Fades, TheCameraBlurSwitchesItselfOffOnceItHasCleared) {
    // There is no main camera yet, and the call must pass without effect.
    CameraTweenBlur(true, 0.1f);
    root->SetTag("MainCamera");
    root->Add<Camera>();
    const auto* blur = root->Add<BlurEffect>();
    CameraTweenBlur(true, 0.1f);
    StepSeconds(0.2f);
    EXPECT_EQ(blur->BlurSize, 3.5f);
    CameraTweenBlur(false, 0.1f);
    // The effect has to stay enabled while it clears, or the blur would vanish at a stroke.
    EXPECT_TRUE(blur->IsEnabled());
    StepSeconds(0.2f);
    EXPECT_FALSE(blur->IsEnabled());
}

// Each row pairs a tween with the field it should move. The check at half time shows a gradual
// change, and the other fields are compared with those of a fresh effect.
TEST_F(Fades, EachEffectTweenMovesItsOwnParameterOnly) {
    using Field = float VignetteEffect::*;
    using Fade = void (*)(VignetteEffect*, float, float);
    const std::pair<Fade, Field> cases[] = {
        {DOChromaticIntensity, &VignetteEffect::Intensity},
        {DOAxialAberration, &VignetteEffect::AxialAberration},
        {DOChromaticAberration, &VignetteEffect::ChromaticAberration},
        {DOBlur, &VignetteEffect::Blur},
        {DOBlurSpread, &VignetteEffect::BlurSpread},
        {DOLuminanceDependency, &VignetteEffect::LuminanceDependency},
        {DOBlurDistance, &VignetteEffect::BlurDistance},
    };
    for (const auto& [fade, field] : cases) {
        // A new effect for each row keeps the fields moved by earlier rows out of the comparison.
        auto* vignette = Object::Create("Camera", root)->Add<VignetteEffect>();
        const float start = vignette->*field;
        fade(vignette, 3.f, 0.2f);
        // A missing effect is ignored.
        fade(nullptr, 3.f, 0.2f);
        StepSeconds(0.1f);
        EXPECT_GT(vignette->*field, start);
        EXPECT_LT(vignette->*field, 3.f);
        StepSeconds(0.2f);
        EXPECT_EQ(vignette->*field, 3.f);
        const VignetteEffect untouched;
        for (const auto& [other, otherField] : cases) {
            if (otherField != field) {
                EXPECT_EQ(vignette->*otherField, untouched.*otherField);
            }
        }
    }

    auto* shine = root->Add<GoldShineEffect>();
    auto* grey = root->Add<GrayScaleEffect>();
    auto* flare = root->Add<LensFlare>();
    DOAlpha(shine, 0.f, 0.2f);
    DOGray(grey, 0.5f, 0.2f);
    EXPECT_TRUE(DOBrightness(flare, 0.f, 0.2f).IsActive());
    StepSeconds(0.3f);
    EXPECT_EQ(shine->Alpha, 0.f);
    EXPECT_EQ(grey->EffectAmount, 0.5f);
    EXPECT_EQ(flare->Brightness, 0.f);
}

TEST(Colours, ARandomOneIsAnyOfThePaletteButTheLast) {
    std::set<std::string> drawn;
    // With six equally likely colours, the chance that 300 draws miss one is about 6 * (5/6)^300,
    // or 1e-23, so the test does not fail by bad luck.
    for (int i = 0; i < 300; ++i) drawn.insert(ColorToHex(GetRandomColor()));
    std::set<std::string> firstSix;
    for (int c = 0; c < 6; ++c) firstSix.insert(ColorToHex(GetColor(static_cast<Colors>(c))));
    EXPECT_EQ(drawn, firstSix);
    EXPECT_EQ(GetColor(Colors::ORANGE), orangeColor);
    // The text form carries no alpha: 0.3 leaves no trace in it.
    EXPECT_EQ(ColorToHex(Color(0.f, 0.f, 0.f, 0.3f)), "000000");
    EXPECT_EQ(ColorToHex(orangeColor), "F8BA93");
    static_assert(SetAlpha(redColor, 0.5f).a == 0.5f && SetAlpha(redColor, 0.5f).r == redColor.r);
}

TEST_F(Fades, ALayerChangeReachesTheWholeTreeAndStartsAtTheFront) {
    const Ref<SpriteRenderer> sprite = AddChild<SpriteRenderer>(1.f);
    sprite->SetSortingOrder(7);
    SetSpriteLayer(root, "ForeGround");
    EXPECT_EQ(sprite->SortingLayer(), "ForeGround");
    EXPECT_EQ(sprite->SortingOrder(), 0);
}

// The prefix may be # or 0x, and the letters of either case. The last pair is the alpha: ba, e5,
// 8a and 80 are 186, 229, 138 and 128.
TEST(Colours, AreReadFromHexadecimalText) {
    EXPECT_EQ(HexToColor("#BAE58AFF"), limeGreenColor);
    EXPECT_EQ(HexToColor("0xbae58a80"), Color::FromBytes(186, 229, 138, 128));
    EXPECT_EQ(HexToColor("C3E3321"), limeGreenDarkColor);
}

// Pixel i of 4 gets the share (i + 1) / 4 of white, so the first is 255 / 4, rounded to 64, and
// not black. The last reaches white in full. Every fourth byte is the first channel of a pixel.
TEST(Colours, AGradientStartsPartOfTheWayUp) {
    const TexturePtr gradient = CreateGradient(Color::White(), Color::Black(), 1, 4);
    const auto bytes = gradient->Bytes();
    EXPECT_THAT((std::array{bytes[0], bytes[4], bytes[8], bytes[12]}), ElementsAre(64, 128, 191, 255));
}

}  // namespace
}  // namespace game
