/// Reads a PNG file a band of rows at a time, so that a large picture need never be in memory whole.
#pragma once

#include <fstream>

#include "engine/render/Bitmap.h"

struct png_struct_def;
struct png_info_def;

namespace engine {

/// Throws std::runtime_error, naming the file.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    IVec2 Size() const { return _size; }
    /// The next rows from the top.
    Bitmap ReadRows(int count);

private:
    struct Decoder {
        ~Decoder();

        png_struct_def* png = nullptr;
        png_info_def* info = nullptr;
    };

    std::string _name;
    std::ifstream _stream;
    Decoder _decoder;
    IVec2 _size{0};
};

}  // namespace engine
