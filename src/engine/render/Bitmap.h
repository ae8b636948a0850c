/// A picture in main memory, and the way to and from PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Rgba8 = glm::u8vec4;

inline Rgba8 ToBytes(Color color) {
    return Rgba8(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

/// Straight-alpha pixels. Row 0 is the bottom row, as y points up everywhere else.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color fill = Color::Clear());

    /// These three throw std::runtime_error, naming the file.
    static Bitmap LoadPng(const std::filesystem::path& file);
    static IVec2 SizeOfPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// Opaque, at a quality from 1 to 100; throws std::runtime_error, naming the file.
    void SaveJpeg(const std::filesystem::path& file, int quality) const;

    IVec2 Size() const { return _size; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color) { Row(y)[x] = ToBytes(color); }
    Rgba8* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * _size.x; }
    const Rgba8* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _size.x; }

    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    IVec2 _size{0};
    std::vector<Rgba8> _pixels;
};

}  // namespace engine
