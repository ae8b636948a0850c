#pragma once
/// Lays rectangles out on as few pages as it can.

#include <vector>

namespace tools {

struct PixelSize {
    int width = 0, height = 0;
};

struct Packing {
    struct Place {
        int page = 0, x = 0, y = 0;
    };
    std::vector<Place> places;     ///< One for each rectangle, in the order given.
    std::vector<PixelSize> pages;  ///< Each just large enough for what is on it.
};

/// A rectangle larger than `pageSide` gets a larger page.
Packing Pack(const std::vector<PixelSize>& sizes, int pageSide);

}  // namespace tools
