/*
 * Saves pictures as PNG files in a temporary folder and checks that each pixel survives the round
 * trip and that a failed save names its file.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/Picture.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class PictureTest : public testing::Test {
protected:
    ~PictureTest() override { fs::remove_all(_folder); }

    const fs::path _folder = fs::temp_directory_path() / ("huemend-picture-" + std::to_string(std::random_device()()));
};

// Straight alpha: a clear pixel keeps the colour bled into it, and faint ones keep theirs exactly.
TEST_F(PictureTest, ComesBackFromItsFileExactly) {
    Picture picture(3, 2);
    picture.At(0, 0) = {255, 0, 0, 255};
    picture.At(1, 0) = {10, 200, 30, 0};
    picture.At(2, 0) = {1, 2, 3, 4};
    picture.At(0, 1) = {90, 91, 92, 128};
    // The folder "deep" does not exist yet, so saving has to create it.
    picture.SavePng(_folder / "deep" / "picture.png");

    const Picture read = Picture::LoadPng(_folder / "deep" / "picture.png");
    ASSERT_EQ(read.Width(), 3);
    ASSERT_EQ(read.Height(), 2);
    for (int y = 0; y < 2; ++y) {
        // Pixels that were never set are compared too, so their initial value must also survive.
        for (int x = 0; x < 3; ++x) EXPECT_EQ(read.At(x, y), picture.At(x, y)) << x << ", " << y;
    }
}

TEST_F(PictureTest, AFileThatCannotBeWrittenIsNamed) {
    // A folder already has the file's name, so the write fails whatever rights the test runs with.
    fs::create_directories(_folder / "taken.png");
    EXPECT_THAT([&] { Picture(1, 1).SavePng(_folder / "taken.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("taken.png")));
}

}  // namespace
}  // namespace tools
