#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// A page of pictures drawn at four sizes on the screen, one unit apart so that none is in another's way.
TEST(DrawList, NeighbouringSizesOfAPageShareACallAtTheFinerSize) {
    const auto file = std::filesystem::path(testing::TempDir()) / "huemend-page.png";
    Bitmap({256, 256}, Color::White()).SavePng(file);
    const TexturePtr page = Texture::FromFile(file);
    DrawList list;
    list.Begin({Vec2(-10.f), Vec2(10.f)}, 1.f);
    const auto draw = [&](float texelsPerUnit, float x) {
        const Paint paint{.texture = page.get(), .texelsPerUnit = texelsPerUnit};
        list.AddRect(paint, {{x, 0.f}, {x + 0.5f, 0.5f}}, paint.uvRect, Color::White());
    };
    draw(2.5f, 0.f);  // Wants one halving,
    draw(5.f, 1.f);   // two,
    draw(10.f, 2.f);  // three: two finer than the second is asked to be,
    draw(1.f, 3.f);   // and none, two finer than the first.

    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].halvings, 1);
    EXPECT_EQ(list.Batches()[0].indices.size(), 12u);
    EXPECT_EQ(list.Batches()[1].halvings, 3);
    EXPECT_EQ(list.Batches()[2].halvings, 0);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
