// huemend-pictures OUT IN.png...: the middle of each picture, upright, side by side in one JPEG, or a PNG when OUT
// ends in .png.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <vector>

#include "devtools/ContactSheet.h"

namespace {

constexpr engine::IVec2 kTile{384, 480};
constexpr int kQuality = 86;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: huemend-pictures OUT.jpg|OUT.png IN.png...\n", stderr);
        return 2;
    }
    try {
        std::vector<engine::Bitmap> tiles;
        for (int i = 2; i < argc; ++i)
            tiles.push_back(game::ContactSheet::Tile(engine::Bitmap::LoadPng(argv[i]), kTile));
        const engine::Bitmap row = game::ContactSheet::Row(tiles);
        if (std::filesystem::path(argv[1]).extension() == ".png") {
            row.SavePng(argv[1]);
        } else {
            row.SaveJpeg(argv[1], kQuality);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "huemend-pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
