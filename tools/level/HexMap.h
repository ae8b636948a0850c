/// A level's ground: staggered rows of hexagonal tiles, and the outlines of the part that bees can walk on.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// World units, y up, with the middle of the screen at the origin.
using Point = glm::dvec2;

/// A place on the map, written like "h7". Columns are half a tile wide: odd rows have their tiles in columns a, c, ...
/// o and even rows in b, d, ... n. The places between two tiles can be named too.
struct Cell {
    static constexpr int kColumns = 15;
    static constexpr int kRows = 15;
    static constexpr double kColumnWidth = 1.35;
    static constexpr double kRowHeight = 1.85;

    /// The six sides, clockwise from the upper right. Side n runs from corner n to corner n + 1.
    enum Side { UpRight, Right, DownRight, DownLeft, Left, UpLeft };

    static std::optional<Cell> Parse(std::string_view name);

    int row = 1;     ///< From 1, at the top.
    int column = 0;  ///< From 0, at the left.

    Point Centre() const;
    /// Clockwise from the top.
    Point Corner(int index) const;
    Cell Neighbour(int side) const;
    auto operator<=>(const Cell&) const = default;
};

enum class Terrain {
    Sky,
    Ground,
    Flowers,  ///< Ground in bloom.
    Paving,
    Bridge,
    Water,
    Stone,  ///< A raised block.
    Plot,   ///< A bed that a prop stands in.
};

bool IsWalkable(Terrain terrain);

class HexMap {
public:
    struct Tile {
        Terrain terrain = Terrain::Sky;
        std::string prop;  ///< The map's letter for what stands on a plot; empty for a bare one.
    };

    /// Tiles that every row has on each side beyond a level's own. Set it before adding rows.
    int wings = 0;

    /// Throws for an unknown symbol, or a row of the wrong length.
    void AddRow(int row, const std::vector<std::string>& symbols);

    Terrain At(Cell cell) const;
    /// Everything but sky, from the top row down.
    const std::map<Cell, Tile>& Tiles() const { return _tiles; }

    /// The closed edges between walkable tiles and the rest.
    std::vector<std::vector<Point>> WalkableOutlines() const;

private:
    std::map<Cell, Tile> _tiles;
};

}  // namespace tools
