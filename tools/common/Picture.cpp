/*
 * Holds pixels in one row-by-row array and moves them to and from PNG files. Loading uses libpng's
 * simplified interface, which reports failure by its return value, while saving uses the full one,
 * which reports it by calling Fail. The remaining methods find, copy and recolour pixels by index,
 * and leave it to the caller to keep rectangles and positions in range where they do not clamp.
 */
#include "common/Picture.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace tools {

namespace {

/// Fainter pixels than this lost most of their colour's precision while premultiplied, so they are bled over too.
constexpr int kTrustedAlpha = 4;

/// The strongest that zlib has.
constexpr int kDeflateLevel = 9;

void Check(bool succeeded, const png_image& png, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
}

// libpng does not allow its error handler to return, so this throws. The error pointer is the file
// name that SavePng handed over.
[[noreturn]] void Fail(png_structp png, const char* message) {
    throw std::runtime_error(fmt::format("{}: {}", *static_cast<const std::string*>(png_get_error_ptr(png)), message));
}

// Frees libpng's structures on every way out of SavePng, exceptions included. A copy would free
// them twice, hence the deleted ones.
struct Encoder {
    explicit Encoder(png_structp made) : png(made) {}
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() { png_destroy_write_struct(&png, &info); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

// The size is widened before multiplying, so that the product is not computed in int. New pixels
// are clear black.
Picture::Picture(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

Picture Picture::LoadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Setting the format between the two calls makes libpng convert any PNG to 8-bit RGBA. The
    // header read before it supplies the size of the buffer.
    png.format = PNG_FORMAT_RGBA;
    Picture picture(int(png.width), int(png.height));
    Check(png_image_finish_read(&png, nullptr, picture._pixels.data(), 0, nullptr), png, file);
    return picture;
}

// Rows go unfiltered, which the game undoes fastest, and packed as tightly as deflate can: a fifth fewer bytes than the
// quick setting, and no slower to read.
void Picture::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::string name = file.string();
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(name.c_str(), "wb"), &std::fclose);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", name));
    // `name` and `stream` are declared before the encoder and so outlive it, as it keeps pointers
    // to both.
    Encoder encoder(png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<std::string*>(&name), Fail, nullptr));
    if (encoder.png) encoder.info = png_create_info_struct(encoder.png);
    if (!encoder.info) throw std::runtime_error(fmt::format("{}: out of memory", name));
    png_init_io(encoder.png, stream.get());
    png_set_IHDR(encoder.png, encoder.info, png_uint_32(_width), png_uint_32(_height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(encoder.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(encoder.png, kDeflateLevel);
    png_write_info(encoder.png, encoder.info);
    // A row is passed as the address of its first byte, which relies on Pixel being four bytes in
    // the order r, g, b, a.
    for (int y = 0; y < _height; ++y) png_write_row(encoder.png, &At(0, y).r);
    png_write_end(encoder.png, nullptr);
}

PixelRect Picture::VisibleBounds() const {
    // `right` and `bottom` are exclusive. One visible pixel at (3, 5) gives left 3, top 5, right 4
    // and bottom 6, so a 1 by 1 rectangle. A clear picture leaves `right` at 0, which the last
    // line turns into an empty one.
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
            // For an area that starts at x = -2, the first two columns repeat column 0. The
            // picture itself must not be empty.
            result.At(x, y) = At(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
        }
    }
    return result;
}

void Picture::Paste(const Picture& other, int x, int y) {
    // Alpha is copied like the colours, with no blending.
    for (int row = 0; row < other._height; ++row) std::copy_n(&other.At(0, row), other._width, &At(x, y + row));
}

void Picture::BleedColour() {
    // A breadth-first flood that starts from all the visible pixels at once.
    std::vector<bool> coloured(_pixels.size());
    std::vector<int> queue;
    queue.reserve(_pixels.size());
    for (int i = 0; i < int(_pixels.size()); ++i) {
        // If no pixel is strong enough to start from, the queue stays empty and the picture is
        // unchanged.
        coloured[i] = _pixels[i].a >= kTrustedAlpha;
        if (coloured[i]) queue.push_back(i);
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const auto spread = [&](int to) {
            if (coloured[to]) return;
            coloured[to] = true;
            // The pixel keeps its own alpha, so the picture looks the same unless it is filtered.
            _pixels[to] = {_pixels[from].r, _pixels[from].g, _pixels[from].b, _pixels[to].a};
            queue.push_back(to);
        };
        // The tests on x and y keep the flood from wrapping into the next row. In a picture 4
        // wide, pixel 5 is at (1, 1) and spreads to 4, 6, 1 and 9.
        const int x = from % _width, y = from / _width;
        if (x > 0) spread(from - 1);
        if (x + 1 < _width) spread(from + 1);
        if (y > 0) spread(from - _width);
        if (y + 1 < _height) spread(from + _width);
    }
}

}  // namespace tools
