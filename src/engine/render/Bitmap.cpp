#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Checked(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// Surfaces keep their top row first.
std::byte* RowFromBottom(const Surface& surface, int y) {
    return static_cast<std::byte*>(surface->pixels) + static_cast<size_t>(surface->h - 1 - y) * surface->pitch;
}

}  // namespace

Bitmap::Bitmap(IVec2 size, Color fill)
    : _size(glm::max(size, 0)), _pixels(static_cast<size_t>(_size.x) * _size.y, ToBytes(fill)) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    Surface surface = Checked(IMG_Load(file.c_str()), file);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    }
    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(&bitmap.Row(y)->x, RowFromBottom(surface, y), surface->w * sizeof(Rgba8));
    }
    return bitmap;
}

IVec2 Bitmap::SizeOfPng(const std::filesystem::path& file) {
    constexpr int kSizeOffset = 16;  // After the signature and the first chunk's length and name.
    std::array<std::uint32_t, 2> size{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.seekg(kSizeOffset).read(reinterpret_cast<char*>(size.data()), sizeof size)) {
        throw std::runtime_error(fmt::format("{}: not a readable picture", file.string()));
    }
    return {SDL_SwapBE32(size[0]), SDL_SwapBE32(size[1])};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormat(0, _size.x, _size.y, 32, SDL_PIXELFORMAT_RGBA32), file);
    for (int y = 0; y < _size.y; ++y) std::memcpy(RowFromBottom(surface, y), Row(y), _size.x * sizeof(Rgba8));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    // Two channels at a time, with a spare byte above each for the sum.
    constexpr std::uint32_t kEvenBytes = 0x00ff00ff, kRounding = 0x00020002;
    Bitmap half(glm::max(_size / 2, 1));
    const int right = _size.x > 1 ? 1 : 0;
    for (int y = 0; y < half._size.y; ++y) {
        const Rgba8* lower = Row(2 * y);
        const Rgba8* upper = Row(std::min(2 * y + 1, _size.y - 1));
        Rgba8* out = half.Row(y);
        for (int x = 0; x < half._size.x; ++x, lower += 2, upper += 2) {
            std::uint32_t even = kRounding, odd = kRounding;
            for (const Rgba8* pixel : {lower, lower + right, upper, upper + right}) {
                const auto bits = std::bit_cast<std::uint32_t>(*pixel);
                even += bits & kEvenBytes;
                odd += bits >> 8 & kEvenBytes;
            }
            out[x] = std::bit_cast<Rgba8>((even >> 2 & kEvenBytes) | (odd >> 2 & kEvenBytes) << 8);
        }
    }
    return half;
}

Color Bitmap::GetPixel(int x, int y) const {
    const Rgba8 pixel = Row(y)[x];
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine
