/*
 * Checks that bitmaps are joined into one row on a shared background, with a gap round each, by
 * comparing sizes and single pixels.
 */
#include "devtools/ContactSheet.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kGap = ContactSheet::kGap;

// The tiles share their lower edge and the tallest sets the height. A row of n tiles has n + 1
// gaps across, so an empty row is still one gap wide and two high.
TEST(ContactSheet, ARowLaysTilesSideBySideAGapApartOnTheBackground) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Bitmap row = ContactSheet::Row({Bitmap({20, 10}, red), Bitmap({30, 16}, blue)});
    ASSERT_EQ(row.Size(), IVec2(kGap + 20 + kGap + 30 + kGap, 16 + 2 * kGap));
    const auto at = [&row](int x, int y) { return ToBytes(row.GetPixel(x, y)); };
    EXPECT_EQ(at(kGap, kGap), ToBytes(red));
    EXPECT_EQ(at(kGap + 19, kGap + 9), ToBytes(red));
    EXPECT_EQ(at(kGap + 20, kGap), ToBytes(ContactSheet::kBackground)) << "the gap between them";
    EXPECT_EQ(at(2 * kGap + 20, kGap + 15), ToBytes(blue));
    EXPECT_EQ(at(kGap, kGap + 12), ToBytes(ContactSheet::kBackground)) << "above the shorter tile";
    EXPECT_EQ(ContactSheet::Row({}).Size(), IVec2(kGap, 2 * kGap));
}

}  // namespace
}  // namespace game
