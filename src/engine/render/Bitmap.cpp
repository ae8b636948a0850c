/*
 * Holds pixels bottom row first and converts at the edges, where image files put the top row
 * first. Reading is left to PngReader, saving turns the rows over on the way out, and Halved makes
 * the next smaller size with integer arithmetic on packed pixels.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <cstring>
#include <memory>

#include "engine/render/PngReader.h"

namespace engine {

Bitmap::Bitmap(IVec2 size, Color fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<size_t>(_size.x) * _size.y, ToBytes(fill)) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    PngReader reader(file);
    return reader.ReadRows(reader.Size().y);
}

IVec2 Bitmap::SizeOfPng(const std::filesystem::path& file) {
    return PngReader(file).Size();
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_size.x),
                    .height = static_cast<png_uint_32>(_size.y),
                    .format = PNG_FORMAT_RGBA};
    // The stride is negative because files keep their top row first.
    if (!png_image_write_to_file(&image, file.c_str(), 0, Row(0), -_size.x * static_cast<int>(sizeof(Rgba8)),
                                 nullptr)) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

void Bitmap::SaveJpeg(const std::filesystem::path& file, int quality) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
    if (!surface) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    for (int y = 0; y < _size.y; ++y) {
        // Turns the picture over: of four rows, row 0 goes to surface row 3. Rows are copied
        // singly because the surface's pitch may be wider than its pixels.
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(_size.y - 1 - y) * surface->pitch;
        std::memcpy(row, Row(y), static_cast<size_t>(_size.x) * sizeof(Rgba8));
    }
    if (IMG_SaveJPG(surface.get(), file.c_str(), quality) != 0) {
        throw std::runtime_error(file.string() + ": " + IMG_GetError());
    }
}

Bitmap Bitmap::Halved() const {
    // Two channels at a time, with a spare byte above each for the sum.
    constexpr std::uint32_t kEvenBytes = 0x00ff00ff, kRounding = 0x00020002;
    // An odd last row or column is left out, so 5 pixels become 2, but a side of 1 stays 1.
    Bitmap half(glm::max(_size / 2, 1));
    // In a picture one pixel wide, the right neighbour is the pixel itself; the upper row is
    // clamped in the same way.
    const int right = _size.x > 1 ? 1 : 0;
    for (int y = 0; y < half._size.y; ++y) {
        const Rgba8* lower = Row(2 * y);
        const Rgba8* upper = Row(std::min(2 * y + 1, _size.y - 1));
        Rgba8* out = half.Row(y);
        for (int x = 0; x < half._size.x; ++x, lower += 2, upper += 2) {
            // Starting each sum at 2 makes the division by 4 round to nearest: 1, 2, 2 and 2 add
            // up to 9 and give 2. The largest sum, 4 * 255 + 2 = 1022, fits in a channel's 16
            // bits.
            std::uint32_t even = kRounding, odd = kRounding;
            for (const Rgba8* pixel : {lower, lower + right, upper, upper + right}) {
                const auto bits = std::bit_cast<std::uint32_t>(*pixel);
                even += bits & kEvenBytes;
                odd += bits >> 8 & kEvenBytes;
            }
            // The shift pushes the low bits of one channel's sum into the top of its neighbour's
            // space, and the mask clears them.
            out[x] = std::bit_cast<Rgba8>((even >> 2 & kEvenBytes) | (odd >> 2 & kEvenBytes) << 8);
        }
    }
    return half;
}

Color Bitmap::GetPixel(int x, int y) const {
    // Both coordinates must lie inside the picture, since Row does plain pointer arithmetic.
    const Rgba8 pixel = Row(y)[x];
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine
