/*
 * Renders coloured squares, takes a screenshot and then changes the scene beneath it, so that the
 * pixels tell the picture from what is really there. The picture is taken at the end of a frame,
 * so a frame must be stepped after each request.
 */
#include "levelselect/map/LevelScreenshotHolder.h"

#include "core/constants/SortingLayers.h"
#include "support/RenderTest.h"

namespace game {
namespace {

class LevelScreenshotHolderTest : public RenderTest {};

TEST_F(LevelScreenshotHolderTest, AScreenshotCoversTheViewWithWhatWasShownAtTheEndOfThatFrame) {
    SpriteRenderer* left = Square(kRed, {-5.f, 0.f}, 10.f);
    Square(kBlue, {5.f, 0.f}, 10.f);
    // A mark in the upper left corner alone, which would turn up elsewhere if the picture were
    // flipped.
    SpriteRenderer* corner = Square(kWhite, {-4.f, 4.f}, 2.f);
    auto* holder = Spawn<LevelScreenshotHolder>("Screenshot");
    StepFrames();
    holder->TakeScreenshot(1.f);
    EXPECT_FALSE(holder->Renderer()->GetSprite()) << "not before the frame has ended";
    StepFrames();
    ASSERT_TRUE(holder->Renderer()->GetSprite());
    EXPECT_EQ(holder->Renderer()->SortingLayer(), SortingLayers::FOREGROUND);

    // From here on, red and white at these places can come only from the picture.
    left->SetColor(kGreen);
    corner->GetObject()->SetActive(false);
    EXPECT_THAT(At(-4.f, 4.f), LooksLike(kWhite)) << "upright";
    EXPECT_THAT(At(-4.f, -4.f), LooksLike(kRed));
    EXPECT_THAT(At(4.f, 0.f), LooksLike(kBlue));
    EXPECT_THAT(At(-4.8f, -4.8f), LooksLike(kRed)) << "the picture reaches to the view's edges";

    holder->TakeScreenshot(0.f);
    StepFrames();
    EXPECT_THAT(At(-4.f, -4.f), LooksLike(kGreen)) << "a new one, shown clear";
}

}  // namespace
}  // namespace game
