/// A picture of many levels at once: each level small, grey beside coloured, a chapter to a block of rows.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Bitmap.h"

namespace game {

class ContactSheet {
public:
    static constexpr IVec2 kTileSize{100, 125};        ///< Pixels for one picture of one level, upright as levels are.
    static constexpr int kPairsPerRow = 10;            ///< A chapter to a row.
    static constexpr int kGap = 14, kChapterGap = 30;  ///< Pixels between pairs, and above a new chapter.
    static constexpr Color kBackground = Color::FromHex(0x1b1530);

    /// The middle of a picture, as wide as a tile is for its height, shrunk to a tile: halved while it is twice as
    /// large or more, which a bilinear step alone would alias, then scaled to size.
    static Bitmap Tile(const Bitmap& picture, IVec2 size = kTileSize);
    /// Tiles side by side over the background, `kGap` apart.
    static Bitmap Row(const std::vector<Bitmap>& tiles);

    /// Levels go in the order added. A new chapter starts a new row.
    void Add(int chapter, Bitmap greyTile, Bitmap colouredTile);
    bool IsEmpty() const { return _entries.empty(); }
    Bitmap Compose() const;

private:
    struct Entry {
        int chapter = 0;
        Bitmap grey, coloured;
    };
    std::vector<Entry> _entries;
};

}  // namespace game
