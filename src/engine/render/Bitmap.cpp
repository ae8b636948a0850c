#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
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

Color Bitmap::GetPixel(int x, int y) const {
    const Rgba8 pixel = Row(y)[x];
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine
