/*
 * Places rectangles tallest first, each on the first page with room for it and there as high up as
 * it can go. Pages are opened as needed and reported trimmed to their contents. The order depends
 * only on the sizes given, so equal input gives equal pages.
 */
#include "atlas/Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace tools {

namespace {

/// A page that fills from the top, remembering how far down each column of pixels is taken.
class Skyline {
public:
    explicit Skyline(PixelSize size) : _taken(size.width), _height(size.height) {}

    /// Takes the highest free spot that fits.
    std::optional<Packing::Place> Take(PixelSize size, int page) {
        std::optional<Packing::Place> best;
        for (int x = 0; x + size.width <= int(_taken.size()); ++x) {
            // Starting one column further left, at the same depth, can't end up lower, so only
            // columns where the depth changes are tried.
            if (x > 0 && _taken[x] == _taken[x - 1]) continue;
            const int y = *std::max_element(_taken.begin() + x, _taken.begin() + x + size.width);
            // Only a strictly higher spot replaces the best, so ties go to the left.
            if (y + size.height <= _height && (!best || y < best->y)) best = {page, x, y};
        }
        // Gaps above the rectangle, over shallower columns, are given up.
        if (best) std::fill_n(_taken.begin() + best->x, size.width, best->y + size.height);
        return best;
    }

private:
    std::vector<int> _taken;
    int _height;
};

Packing::Place TakeAnywhere(std::vector<Skyline>& pages, PixelSize size, int pageSide) {
    for (int page = 0;; ++page) {
        if (page == int(pages.size())) {
            // The new page is at least as large as the rectangle, so the loop ends here at the
            // latest.
            pages.emplace_back(PixelSize{std::max(pageSide, size.width), std::max(pageSide, size.height)});
        }
        if (const auto place = pages[page].Take(size, page)) return *place;
    }
}

}  // namespace

Packing Pack(const std::vector<PixelSize>& sizes, int pageSide) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sizes[i].height; });

    Packing packing{.places = std::vector<Packing::Place>(sizes.size())};
    std::vector<Skyline> skylines;
    for (const size_t i : tallestFirst) {
        const Packing::Place place = packing.places[i] = TakeAnywhere(skylines, sizes[i], pageSide);
        packing.pages.resize(skylines.size());
        PixelSize& page = packing.pages[place.page];
        // A 64 by 72 cell with a 64 by 64 one beside it gives a page of 128 by 72.
        page = {std::max(page.width, place.x + sizes[i].width), std::max(page.height, place.y + sizes[i].height)};
    }
    return packing;
}

}  // namespace tools
