#include "common/Picture.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace tools {

namespace {

/// Fainter pixels than this lost most of their colour's precision while premultiplied, so they are bled over too.
constexpr int kTrustedAlpha = 4;

void Check(bool succeeded, const png_image& png, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
}

}  // namespace

Picture::Picture(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    png.format = PNG_FORMAT_RGBA;
    Picture picture(int(png.width), int(png.height));
    Check(png_image_finish_read(&png, nullptr, picture._pixels.data(), 0, nullptr), png, file);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(_width),
                  .height = png_uint_32(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    Check(png_image_write_to_file(&png, file.c_str(), 0, _pixels.data(), 0, nullptr), png, file);
}

PixelRect Picture::VisibleBounds() const {
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Picture Picture::Crop(PixelRect area) const {
    Picture result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            result.At(x, y) = At(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
        }
    }
    return result;
}

void Picture::Paste(const Picture& other, int x, int y) {
    for (int row = 0; row < other._height; ++row) std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

void Picture::BleedColour() {
    // A breadth-first flood that starts from all the visible pixels at once.
    std::vector<bool> coloured(_pixels.size());
    std::vector<int> queue;
    queue.reserve(_pixels.size());
    for (int i = 0; i < int(_pixels.size()); ++i) {
        coloured[i] = _pixels[i].a >= kTrustedAlpha;
        if (coloured[i]) queue.push_back(i);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const auto spread = [&](int to) {
            if (coloured[to]) return;
            coloured[to] = true;
            _pixels[to] = {_pixels[from].r, _pixels[from].g, _pixels[from].b, _pixels[to].a};
            queue.push_back(to);
        };
        const int x = from % _width, y = from / _width;
        if (x > 0) spread(from - 1);
        if (x + 1 < _width) spread(from + 1);
        if (y > 0) spread(from - _width);
        if (y + 1 < _height) spread(from + _width);
    }
}

}  // namespace tools
