#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/OffscreenWindow.h"
#include "support/LevelTest.h"

namespace game {
namespace {

// World units that a story picture is framed to fill: a 9:16 screen at the level camera's height.
constexpr float kFramedWidth = 22.5f, kFramedHeight = 40.f;
constexpr float kTolerance = 0.01f;

class StoryFramingTest : public LevelTest, public testing::WithParamInterface<IVec2> {};

/// A close-up fills a 9:16 screen to its sides; a taller phone must not crop the wings, nor a wider screen the heads,
/// and the sky must reach the edges of whatever is shown.
TEST_P(StoryFramingTest, ShowsTheWholeFrameUnderSkyOnAnyScreen) {
    OffscreenWindow window(GetParam());
    window.BeginDrawing();
    Scenes::Open("Story8");
    StepFrames(2);

    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const float height = 2.f * camera->OrthographicSize, width = height * Screen::Aspect();
    EXPECT_GE(width, kFramedWidth - kTolerance);
    EXPECT_GE(height, kFramedHeight - kTolerance);
    // No more than the frame needs: a tall screen keeps the full width, and shows more above and below.
    EXPECT_TRUE(std::abs(width - kFramedWidth) < kTolerance || std::abs(height - kFramedHeight) < kTolerance);

    const Rect view = Rect::FromCentre(camera->GetTransform()->Position2D(), Vec2(width, height));
    const Object* sky = World::FindByName("Sky");
    ASSERT_NE(sky, nullptr);
    const Rect covered = sky->Get<SpriteRenderer>()->Bounds();
    EXPECT_TRUE(covered.Contains(view.min) && covered.Contains(view.max));
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryFramingTest,
                         testing::Values(IVec2(720, 1600), IVec2(1080, 2520), IVec2(720, 1280), IVec2(768, 1024),
                                         IVec2(1280, 720), IVec2(2520, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace game
