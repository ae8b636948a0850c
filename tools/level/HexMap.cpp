/*
 * Turns rows of tile symbols into cells keyed by row and column, and traces the border of the
 * walkable ones. AddRow stores what TileOf reads and leaves sky out, so At answers Sky for a cell
 * without an entry. WalkableOutlines relies on that, and on sides and corners sharing one
 * clockwise numbering.
 */
#include "level/HexMap.h"

#include <fmt/format.h>

#include <charconv>
#include <set>
#include <stdexcept>

namespace tools {
namespace {

/// Leaves room above the map for tall props, and below it for the cliffs and the Play button.
constexpr int kRowAtOrigin = 9;
// Column h, the middle of the fifteen, so h9 lies at the origin and h7 at (0, 3.7).
constexpr int kColumnAtOrigin = 7;

/// In columns across and thirds of a row up.
constexpr std::array<glm::ivec2, 6> kCorners{{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}}};
// Row and column steps in the order of Side. A tile is two columns wide, so the step to the right
// is {0, 2}.
constexpr std::array<Cell, 6> kSteps{{{-1, 1}, {0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}}};

HexMap::Tile TileOf(const std::string& symbol) {
    static const std::map<std::string, Terrain> kSymbols{
        {"-", Terrain::Sky},    {".", Terrain::Ground}, {",", Terrain::Flowers}, {":", Terrain::Paving},
        {"=", Terrain::Bridge}, {"~", Terrain::Water},  {"#", Terrain::Stone},   {"*", Terrain::Plot},
    };
    if (const auto known = kSymbols.find(symbol); known != kSymbols.end()) return {known->second};
    if (!std::isalpha(static_cast<unsigned char>(symbol[0]))) throw std::runtime_error("unknown tile " + symbol);
    return {Terrain::Plot, symbol};
}

}  // namespace

std::optional<Cell> Cell::Parse(std::string_view name) {
    if (name.size() < 2 || name[0] < 'a' || name[0] >= 'a' + kColumns) return std::nullopt;
    Cell cell{0, name[0] - 'a'};
    const char* end = name.data() + name.size();
    // The number has to reach the end of the name, so "h7x" is no cell.
    return std::from_chars(name.data() + 1, end, cell.row).ptr == end ? std::optional(cell) : std::nullopt;
}

Point Cell::Centre() const {
    return {(column - kColumnAtOrigin) * kColumnWidth, (kRowAtOrigin - row) * kRowHeight};
}

Point Cell::Corner(int index) const {
    return Centre() + Point(kCorners[index % 6]) * Point(kColumnWidth, kRowHeight / 3);
}

Cell Cell::Neighbour(int side) const {
    return {row + kSteps[side % 6].row, column + kSteps[side % 6].column};
}

bool IsWalkable(Terrain terrain) {
    return terrain == Terrain::Ground || terrain == Terrain::Flowers || terrain == Terrain::Paving ||
           terrain == Terrain::Bridge;
}

void HexMap::AddRow(int row, const std::vector<std::string>& symbols) {
    if (row < 1 || row > Cell::kRows) throw std::runtime_error(fmt::format("rows run from 1 to {}", Cell::kRows));
    const int firstColumn = (row % 2 == 1 ? 0 : 1) - 2 * wings;
    // Without wings, odd rows hold (15 - 0 + 1) / 2 = 8 tiles and even ones 7. One wing starts an
    // odd row at column -2 and makes it 10.
    const int expected = (Cell::kColumns + 2 * wings - firstColumn + 1) / 2;
    if (std::ssize(symbols) != expected) {
        throw std::runtime_error(fmt::format("row {} needs {} tiles, not {}", row, expected, symbols.size()));
    }
    for (int i = 0; i < expected; ++i) {
        const Tile tile = TileOf(symbols[i]);
        if (tile.terrain != Terrain::Sky) _tiles[{row, firstColumn + 2 * i}] = tile;
    }
}

Terrain HexMap::At(Cell cell) const {
    const auto found = _tiles.find(cell);
    return found == _tiles.end() ? Terrain::Sky : found->second.terrain;
}

std::vector<std::vector<Point>> HexMap::WalkableOutlines() const {
    using Edge = std::pair<Cell, int>;
    std::set<Edge> edges;
    for (const auto& [cell, tile] : _tiles) {
        for (int side = 0; side < 6; ++side) {
            // An edge is filed under its walkable tile alone, so it is found once.
            if (IsWalkable(tile.terrain) && !IsWalkable(At(cell.Neighbour(side)))) edges.emplace(cell, side);
        }
    }

    std::vector<std::vector<Point>> outlines;
    while (!edges.empty()) {
        std::vector<Point>& outline = outlines.emplace_back();
        // Erasing also tests for the end: back at the first edge there is nothing left to erase,
        // and the outline closes without repeating its first corner.
        for (Edge edge = *edges.begin(); edges.erase(edge);) {
            const auto [cell, side] = edge;
            outline.push_back(cell.Corner(side));
            // At each corner the edge either turns with this tile, or passes to the tile that stands in its way.
            const Cell ahead = cell.Neighbour(side + 1);
            // Side 5 of the tile to the right starts at the corner where side 0 of this one ends,
            // hence one side back, written as + 5 to stay positive.
            edge = IsWalkable(At(ahead)) ? Edge{ahead, (side + 5) % 6} : Edge{cell, (side + 1) % 6};
        }
    }
    return outlines;
}

}  // namespace tools
