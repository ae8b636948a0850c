#include "devtools/ContactSheet.h"

#include "devtools/BilinearScaler.h"

namespace game {
namespace {

constexpr int kPairGap = 3;  ///< Between a level's grey and coloured picture.

void Paste(Bitmap& sheet, const Bitmap& tile, IVec2 corner) {
    for (int y = 0; y < tile.Size().y; ++y) {
        if (corner.y + y < 0 || corner.y + y >= sheet.Size().y) continue;
        const Rgba8* from = tile.Row(y);
        Rgba8* to = sheet.Row(corner.y + y) + corner.x;
        std::copy(from, from + std::min(tile.Size().x, sheet.Size().x - corner.x), to);
    }
}

}  // namespace

Bitmap ContactSheet::Tile(const Bitmap& picture, IVec2 size) {
    const int width = std::min(picture.Size().x, picture.Size().y * size.x / size.y);
    const int left = (picture.Size().x - width) / 2;
    Bitmap shrunk({width, picture.Size().y});
    for (int y = 0; y < picture.Size().y; ++y) std::copy_n(picture.Row(y) + left, width, shrunk.Row(y));
    while (shrunk.Size().x >= 2 * size.x && shrunk.Size().y >= 2 * size.y) shrunk = shrunk.Halved();
    return BilinearScaler::Scale(shrunk, size);
}

Bitmap ContactSheet::Row(const std::vector<Bitmap>& tiles) {
    IVec2 size{kGap, 0};
    for (const Bitmap& tile : tiles) size = {size.x + tile.Size().x + kGap, std::max(size.y, tile.Size().y)};
    Bitmap row({size.x, size.y + 2 * kGap}, kBackground);
    int left = kGap;
    for (const Bitmap& tile : tiles) {
        Paste(row, tile, {left, kGap});
        left += tile.Size().x + kGap;
    }
    return row;
}

void ContactSheet::Add(int chapter, Bitmap greyTile, Bitmap colouredTile) {
    _entries.push_back({chapter, std::move(greyTile), std::move(colouredTile)});
}

Bitmap ContactSheet::Compose() const {
    // Rows from the top, each with its levels, and whether a chapter begins there.
    std::vector<std::pair<std::vector<const Entry*>, bool>> rows;
    for (const Entry& entry : _entries) {
        const bool newChapter = rows.empty() || rows.back().first.back()->chapter != entry.chapter;
        if (newChapter || std::ssize(rows.back().first) == kPairsPerRow) rows.push_back({{}, newChapter});
        rows.back().first.push_back(&entry);
    }
    const int pairWidth = 2 * kTileSize.x + kPairGap;
    const int width = kPairsPerRow * pairWidth + (kPairsPerRow + 1) * kGap;
    int height = kGap;
    for (const auto& [row, newChapter] : rows)
        height += (newChapter && height > kGap ? kChapterGap : 0) + kTileSize.y + kGap;
    Bitmap sheet({width, height}, kBackground);
    int top = height - kGap;  // Row 0 is the bottom row.
    for (const auto& [row, newChapter] : rows) {
        if (newChapter && top < height - kGap) top -= kChapterGap;
        top -= kTileSize.y;
        for (size_t i = 0; i < row.size(); ++i) {
            const int left = kGap + static_cast<int>(i) * (pairWidth + kGap);
            Paste(sheet, row[i]->grey, {left, top});
            Paste(sheet, row[i]->coloured, {left + kTileSize.x + kPairGap, top});
        }
        top -= kGap;
    }
    return sheet;
}

}  // namespace game
