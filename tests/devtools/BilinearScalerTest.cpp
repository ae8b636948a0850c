/*
 * Checks the resizing of bitmaps by blending neighbouring pixels, and the choice of a width that
 * suits a given height. Small sources with known colours make the blended values easy to work out
 * by hand.
 */
#include "devtools/BilinearScaler.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The width is rounded down: 1920 * 2048 / 1080 = 3640.9 becomes 3640. An empty picture gives an
// empty size and no division by zero.
TEST(BilinearScaler, SizeAtHeightCutsTheWidthDown) {
    EXPECT_EQ(BilinearScaler::SizeAtHeight({1920, 1080}, 2048), IVec2(3640, 2048));
    EXPECT_EQ(BilinearScaler::SizeAtHeight({1280, 720}, 2048), IVec2(3640, 2048));
    EXPECT_EQ(BilinearScaler::SizeAtHeight({0, 0}, 2048), IVec2(0, 0));
}

TEST(BilinearScaler, CornersStayAndTheMiddleIsWeighed) {
    Bitmap source({2, 2});
    source.SetPixel(0, 0, Color::Black());
    source.SetPixel(1, 0, Color::White());
    source.SetPixel(0, 1, Color::White());
    source.SetPixel(1, 1, Color::White());
    const Bitmap scaled = BilinearScaler::Scale(source, {3, 3});
    EXPECT_EQ(scaled.Row(0)[0], Rgba8(0, 0, 0, 255));
    EXPECT_EQ(scaled.Row(2)[2], Rgba8(255, 255, 255, 255));
    EXPECT_EQ(scaled.Row(0)[1], Rgba8(128, 128, 128, 255));  // Halfway along the bottom.
    EXPECT_EQ(scaled.Row(1)[1], Rgba8(191, 191, 191, 255));  // Three whites and a black.
}

// Colours are weighed by their alpha. The middle pixel has half the alpha, 128, but stays pure
// red, since the clear green counts for nothing.
TEST(BilinearScaler, ClearPixelsLendNoColour) {
    Bitmap source({2, 1});
    source.SetPixel(0, 0, {1.f, 0.f, 0.f, 1.f});
    source.SetPixel(1, 0, {0.f, 1.f, 0.f, 0.f});
    const Bitmap scaled = BilinearScaler::Scale(source, {3, 1});
    EXPECT_EQ(scaled.Row(0)[1], Rgba8(255, 0, 0, 128));
}

TEST(BilinearScaler, ShrinksAndGrowsAUniformPictureUnchanged) {
    const Color teal = Color::FromHex(0x2a9d8f);
    for (const IVec2 size : {IVec2(1, 1), IVec2(7, 3), IVec2(64, 200)}) {
        const Bitmap scaled = BilinearScaler::Scale(Bitmap({13, 9}, teal), size);
        ASSERT_EQ(scaled.Size(), size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) ASSERT_EQ(scaled.Row(y)[x], ToBytes(teal));
        }
    }
    // One side of 0 makes the whole result empty, so the height of 5 is not kept.
    EXPECT_EQ(BilinearScaler::Scale(Bitmap({4, 4}), {0, 5}).Size(), IVec2(0, 0));
}

}  // namespace
}  // namespace game
