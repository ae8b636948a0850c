#pragma once
/// A picture in memory: 8-bit RGBA with straight alpha, top row first.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    static Picture LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

    /// The smallest rectangle that holds every visible pixel; empty for a clear picture.
    PixelRect VisibleBounds() const;

    /// A copy of `area`. Where that reaches outside the picture, the edge pixels repeat.
    Picture Crop(PixelRect area) const;

    /// Overwrites the pixels under `other`, which must fit, with its top left corner at (x, y).
    void Paste(const Picture& other, int x, int y);

    /// Gives every clear pixel the colour of the nearest visible one, so that filtering draws no dark fringe.
    void BleedColour();

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace tools
