/*
 * Draws small pictures as text, traces them with OutlineTracer and compares the signed areas of
 * the outlines with the listed ones. The table of pictures is traced with a zero threshold, so the
 * outlines must follow the pixels exactly, and Contains is then asked about each pixel. A separate
 * test raises the threshold and checks that far fewer points still enclose nearly the same area.
 */
#include "devtools/OutlineTracer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// '#' is opaque, '.' clear; the first line is the top row.
Bitmap Picture(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first.
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.front().size());
    Bitmap picture({width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bitmap row 0 is the bottom one, so the text is read from its end: with two rows, y =
            // 0 reads rows[1].
            if (rows[static_cast<size_t>(height - 1 - y)][static_cast<size_t>(x)] == '#') {
                picture.SetPixel(x, y, Color::White());
            }
        }
    }
    return picture;
}

struct TraceCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<float> areas;  ///< Of each outline in turn, signed: holes are negative.
};

// GoogleTest finds this by its name and signature and uses it to show the parameter in its
// messages.
void PrintTo(const TraceCase& test, std::ostream* out) {
    *out << test.name;
}

class OutlineTracerCases : public testing::TestWithParam<TraceCase> {};

TEST_P(OutlineTracerCases, FollowsEveryEdgeWithHolesWoundTheOtherWay) {
    const Bitmap picture = Picture(GetParam().rows);
    std::vector<OutlineTracer::Outline> outlines = OutlineTracer{.distanceThreshold = 0.f}.Trace(picture);
    std::vector<float> areas;
    areas.reserve(outlines.size());
    for (const auto& outline : outlines) areas.push_back(OutlineTracer::DoubleArea(outline) / 2.f);
    // Both lists are sorted from largest to smallest, so the order in which outlines are traced
    // does not matter.
    std::ranges::sort(areas, std::greater{});
    std::vector<float> expected = GetParam().areas;
    std::ranges::sort(expected, std::greater{});
    EXPECT_EQ(areas, expected);
    // Every pixel's middle is inside exactly when the pixel is opaque.
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            // The half-pixel offset keeps the tested point off the outlines, which run along pixel
            // borders.
            EXPECT_EQ(OutlineTracer::Contains(outlines, {x + 0.5f, y + 0.5f}), picture.Row(y)[x].a > 0)
                << x << "," << y;
        }
    }
}

// Ring is 5 x 4 = 20 around a hole of 3 x 2 = 6. IslandInAHole is 7 x 5 = 35, less a hole of 5 x 3
// = 15, with 3 pixels inside it. Pixels that touch only at a corner count as two outlines.
INSTANTIATE_TEST_SUITE_P(Pictures, OutlineTracerCases,
                         testing::Values(TraceCase{"Empty", {"...", "..."}, {}},
                                         TraceCase{"Full", {"###", "###"}, {6.f}},
                                         TraceCase{"Ring", {"#####", "#...#", "#...#", "#####"}, {20.f, -6.f}},
                                         TraceCase{"IslandInAHole",
                                                   {"#######", "#.....#", "#.###.#", "#.....#", "#######"},
                                                   {35.f, -15.f, 3.f}},
                                         TraceCase{"CornersTouching", {"#.", ".#"}, {1.f, 1.f}},
                                         TraceCase{"AtTheEdge", {"#..", "##.", "###"}, {6.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutlineTracer, ThresholdStraightensAStaircaseAndKeepsItsShape) {
    std::vector<std::string> rows;
    rows.reserve(40);
    for (int row = 0; row < 40; ++row)
        rows.push_back(std::string(static_cast<size_t>(40 - row), '#') + std::string(static_cast<size_t>(row), '.'));
    const Bitmap picture = Picture(rows);
    const auto exact = OutlineTracer{.distanceThreshold = 0.f}.Trace(picture);
    const auto simple = OutlineTracer{.distanceThreshold = 2.f}.Trace(picture);
    ASSERT_EQ(simple.size(), 1u);
    EXPECT_GT(exact.front().size(), 70u);
    EXPECT_LE(simple.front().size(), 6u);
    // The rows hold 40, 39, down to 1 opaque pixels, which is 40 x 41 / 2 = 820 in all;
    // straightening may shift that by 40.
    EXPECT_NEAR(OutlineTracer::DoubleArea(simple.front()) / 2.f, 820.f, 40.f);
}

}  // namespace
}  // namespace game
