#include "engine/render/BandReader.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

class BandReaderTest : public testing::Test {
protected:
    /// 8 by 12 pixels, each row's red its height from the bottom, so that every band shows where it belongs.
    BandReaderTest() {
        Bitmap picture({8, 12});
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 8; ++x) picture.Row(y)[x] = Rgba8(y * 20, x, 0, 255);
        }
        picture.SavePng(_file);
    }
    ~BandReaderTest() override { fs::remove(_file); }

    /// Each test has its own, since tests run side by side.
    const fs::path _file =
        fs::path(testing::TempDir()) / ("huemend-bands-" + std::to_string(std::random_device()()) + ".png");
};

// Bands of 4 rows from the top: rows 8-11 first. Sizes below the first asked for are halved through but not handed.
TEST_F(BandReaderTest, HandsEverySizeAskedForRowByRowFromTheTop) {
    BandReader reader(_file, 4, 1, 3);
    std::map<int, std::vector<int>> rowsBySize;
    std::vector<int> bottoms;
    while (const std::optional<BandReader::Band> band = reader.Next()) {
        const int height = band->rows.Size().y;
        EXPECT_EQ(band->rows.Size().x, 8 >> band->halvings);
        for (int y = 0; y < height; ++y) rowsBySize[band->halvings].push_back(band->y + y);
        if (band->halvings == 1) {
            bottoms.push_back(band->y);
            // Rows 2y and 2y + 1 averaged: red 20 * (4y + 1) / 2.
            EXPECT_EQ(band->rows.Row(0)[0].r, (40 * band->y * 2 + 20 + 1) / 2);
        }
    }
    EXPECT_THAT(bottoms, testing::ElementsAre(4, 2, 0));
    EXPECT_FALSE(rowsBySize.contains(0));
    EXPECT_THAT(rowsBySize[1], testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(rowsBySize[2], testing::UnorderedElementsAre(0, 1, 2));
}

TEST_F(BandReaderTest, AMissingFileFailsWhenTheBandsAreWanted) {
    BandReader reader(_file.parent_path() / "huemend-no-such-picture.png", 4, 0, 1);
    EXPECT_THAT([&] { reader.Next(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("huemend-no-such-picture.png")));
}

// Bands of one row, few of which fit in the queue: going before the end must not leave the thread waiting for ever.
TEST_F(BandReaderTest, StopsWhenNoLongerWanted) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        BandReader reader(_file, 1, 0, 1);
        if (attempt % 2) reader.Next();
    }
}

}  // namespace
}  // namespace engine
