/*
 * Checks on several screen shapes that the tutorial card moves away from the object it points at.
 * The test first shows a step without a focus to learn the card's usual place, then puts a sign
 * exactly there and shows a step that focuses on it. Card and focus areas are compared in screen
 * pixels, while the sign is placed in world units through the main camera.
 */
#include "story/tutorials/TutorialCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Display.h"
#include "story/tutorials/IntroManager.h"
#include "support/LevelTest.h"

namespace game {
namespace {

/// Seconds for the veil to fall and the card to glide to its place.
constexpr float kSettle = 2.5f;

class TutorialCardTest : public LevelTest, public testing::WithParamInterface<IVec2> {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        ASSERT_TRUE(Enter());
    }

    // Queues one step, starts it and waits out the card's movement, so that Card() measures a card
    // at rest.
    static void ShowStep(IntroManager::Focus focus) {
        IntroManager* tutorial = IntroManager::Instance();
        tutorial->EnqueueIntroEvent(qm_string::ObstacleTutorial, std::move(focus));
        tutorial->StartIntro({}, false);
        StepSeconds(kSettle);
    }

    /// Where the card stands, in pixels, as the focus areas are measured.
    static Rect Card() {
        const auto* screen = World::Find<TutorialCanvas>();
        const RectTransform* card = RectTransform::Of(screen->GetObject()->FindChild("Card"));
        const Canvas* canvas = screen->Get<Canvas>();
        const float scale = canvas->ScaleFactor();
        // The card's position is an offset from the canvas centre in canvas units. On a 1920 x
        // 1080 canvas at scale 0.5, an offset of (100, 0) gives (1060, 540), which is pixel (530,
        // 270).
        return Rect::FromCentre((canvas->Size() / 2.f + card->AnchoredPosition()) * scale, card->Size() * scale);
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        // The sides of the shared area; one is zero or negative when the two are apart. Spans 0 to
        // 10 and 10 to 20 give 0, so rectangles that merely touch do not overlap.
        const Vec2 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
        return overlap.x > 0.f && overlap.y > 0.f;
    }

    // As a member it exists before SetUp runs, so the level is entered at the size under test.
    Display window{GetParam()};
};

// A sign put just where the card would stand makes it move elsewhere, on every shape of screen.
TEST_P(TutorialCardTest, TheCardKeepsClearOfWhatItTalksAbout) {
    ShowStep({});
    const Rect usual = Card();
    IntroManager::Instance()->SkipIntro();

    auto* sign = Spawn<SpriteRenderer>("Sign");
    sign->SetSprite(Sprite::Load("Textures/Env/Crystals/SmallCrystal_Yellow"));
    const Camera* camera = Camera::Main();
    const Vec2 size = camera->ScreenToWorld(usual.max) - camera->ScreenToWorld(usual.min);
    sign->GetTransform()->SetPosition(camera->ScreenToWorld(usual.Centre()));
    // Scales the sign to half the card's width and height: a card 4 units wide and a sign 2 units
    // wide give a factor of 1.
    sign->GetTransform()->SetLocalScale(Vec3(0.5f * size / sign->Bounds().Size(), 1.f));
    // Proves that the sign is in the way; otherwise the last check could pass without the card
    // having moved.
    ASSERT_TRUE(Overlap(FocusLift({Ref<Object>(sign->GetObject())}).ScreenAreas().front(), usual));

    ShowStep({sign->GetObject()});
    EXPECT_FALSE(Overlap(FocusLift({Ref<Object>(sign->GetObject())}).ScreenAreas().front(), Card()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialCardTest,
                         testing::Values(IVec2(1280, 720), IVec2(2560, 1080), IVec2(1024, 768), IVec2(720, 1280),
                                         IVec2(720, 1600)),
                         [](const testing::TestParamInfo<IVec2>& screen) {
                             // Test names allow no punctuation such as a comma, hence "1280x720".
                             return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y);
                         });

}  // namespace
}  // namespace game
