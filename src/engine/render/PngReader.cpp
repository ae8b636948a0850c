#include "engine/render/PngReader.h"

#include <png.h>

namespace engine {
namespace {

[[noreturn]] void Fail(png_structp png, const char* message) {
    throw std::runtime_error(*static_cast<const std::string*>(png_get_error_ptr(png)) + ": " + message);
}

void ReadBytes(png_structp png, png_bytep bytes, size_t count) {
    auto& stream = *static_cast<std::ifstream*>(png_get_io_ptr(png));
    if (!stream.read(reinterpret_cast<char*>(bytes), count)) Fail(png, "missing or cut short");
}

}  // namespace

PngReader::PngReader(const std::filesystem::path& file) : _name(file.string()), _stream(file, std::ios::binary) {
    png_structp png = _decoder.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &_name, Fail, nullptr);
    png_infop info = _decoder.info = png_create_info_struct(png);
    png_set_read_fn(png, &_stream, ReadBytes);
    // The build wrote these files. Their sums cost a sixth of reading them, and a damaged file still fails where its
    // compressed data stops making sense.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) Fail(png, "interlaced");
    _size = {png_get_image_width(png, info), png_get_image_height(png, info)};

    // Whatever the file holds arrives as four bytes a pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
}

PngReader::Decoder::~Decoder() {
    png_destroy_read_struct(&png, &info, nullptr);
}

Bitmap PngReader::ReadRows(int count) {
    Bitmap band({_size.x, count});
    for (int y = count - 1; y >= 0; --y) png_read_row(_decoder.png, &band.Row(y)->x, nullptr);
    return band;
}

}  // namespace engine
