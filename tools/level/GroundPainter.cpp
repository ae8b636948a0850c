#include "level/GroundPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <random>

namespace tools {
namespace {

// Heights and depths are in world units, from the surface that bees walk on.
constexpr double kWaterLevel = -0.32;
constexpr double kPlotHeight = 0.16;
constexpr double kStoneHeight = 0.75;
constexpr double kDeckThickness = 0.3;
constexpr double kTurfDepth = 0.34;
constexpr double kShallowestCliff = 1.7;
constexpr double kStrataHeight = 0.95;

Point Up(double distance) {
    return {0., distance};
}

/// Collects SVG shapes, given in world units.
class Canvas {
public:
    void Polygon(const std::vector<Point>& points, Rgb colour, double opacity = 1.) {
        // A hairline in the same colour closes the seams that smoothing leaves between neighbours.
        const std::string seam = opacity < 1. ? "" : fmt::format(R"( stroke="{}" stroke-width=".03")", ToHex(colour));
        Add(R"(<polygon points="{}" fill="{}" fill-opacity="{:.2f}"{}/>)", List(points), ToHex(colour), opacity, seam);
    }

    void Line(const std::vector<Point>& points, Rgb colour, double width, double opacity = 1.) {
        Add(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{:.3f}" stroke-opacity="{:.2f}"/>)",
            List(points), ToHex(colour), width, opacity);
    }

    void Ellipse(Point centre, Point radii, Rgb colour, double opacity = 1.) {
        Add(R"(<ellipse cx="{:.3f}" cy="{:.3f}" rx="{:.3f}" ry="{:.3f}" fill="{}" fill-opacity="{:.2f}"/>)", centre.x,
            -centre.y, radii.x, radii.y, ToHex(colour), opacity);
    }

    std::string Document() const {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                           R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                           -kGroundSize.x / 2, -kGroundSize.y / 2, kGroundSize.x, kGroundSize.y, _shapes);
    }

private:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_shapes), format, std::forward<Args>(args)...);
    }

    static std::string List(const std::vector<Point>& points) {
        std::string list;
        for (const Point point : points) list += fmt::format("{:.3f},{:.3f} ", point.x, -point.y);
        return list;
    }

    std::string _shapes;
};

class GroundPainter {
public:
    GroundPainter(const LevelSource& level, const Palette& palette) : _level(level), _palette(palette) {}

    /// In layers from the lowest up, and within a layer from the back row to the front.
    std::string Paint() {
        ForEachTile(&GroundPainter::PaintCliffs);
        ForEachTile(&GroundPainter::PaintWater);
        ForEachTile(&GroundPainter::PaintTop);
        ForEachTile(&GroundPainter::PaintCover);
        ForEachTile(&GroundPainter::PaintRaised);
        return _canvas.Document();
    }

private:
    /// Each tile has dice of its own, so that editing one leaves the others as they were.
    void ForEachTile(void (GroundPainter::*paint)(Cell, Terrain)) {
        ++_layer;
        for (const auto& [cell, tile] : _level.map.Tiles()) {
            std::vector<int> seeds(_level.name.begin(), _level.name.end());
            seeds.insert(seeds.end(), {cell.row, cell.column, _layer});
            std::seed_seq sequence(seeds.begin(), seeds.end());
            _dice.seed(sequence);
            (this->*paint)(cell, tile.terrain);
        }
    }

    double Roll(double from = 0., double to = 1.) { return glm::mix(from, to, _dice() / (_dice.max() + 1.)); }
    bool Chance(double probability) { return Roll() < probability; }
    Point Scatter(Cell cell) { return cell.Centre() + Point{Roll(-0.95, 0.95), Roll(-0.6, 0.6)}; }
    Terrain Beside(Cell cell, int side) const { return _level.map.At(cell.Neighbour(side)); }

    static std::vector<Point> Hexagon(Cell cell, double height = 0., double scale = 1.) {
        std::vector<Point> corners;
        for (int i = 0; i <= 6; ++i) corners.push_back(glm::mix(cell.Centre(), cell.Corner(i), scale) + Up(height));
        return corners;
    }

    /// The wall under one side of a tile, between two heights.
    void Wall(Cell cell, int side, double top, double bottom, Rgb colour, double opacity = 1.) {
        const Point a = cell.Corner(side), b = cell.Corner(side + 1);
        _canvas.Polygon({a + Up(top), b + Up(top), b + Up(bottom), a + Up(bottom)}, colour, opacity);
    }

    /// Light comes from the upper left.
    static Rgb Lit(Rgb colour, int side) { return Shade(colour, side == Cell::DownLeft ? 0. : -0.2); }

    bool IsPond(Cell cell) const {
        const Terrain terrain = _level.map.At(cell);
        if (terrain != Terrain::Bridge) return terrain == Terrain::Water;
        for (int side = 0; side < 6; ++side) {
            if (Beside(cell, side) == Terrain::Water) return true;
        }
        return false;
    }

    /// The island hangs deepest under its middle, and stays shallow above another part of itself.
    double CliffDepth(Cell cell) {
        const bool overhangs = std::ranges::any_of(_level.map.Tiles(), [&](const auto& other) {
            return other.first.row > cell.row + 1 && std::abs(other.first.column - cell.column) <= 1;
        });
        const double middle = 1. - std::abs(cell.Centre().x) / 10.;
        return kShallowestCliff + (overhangs ? Roll(0., 0.4) : Roll(0.3, 1.3) + 2.6 * middle * middle * Roll(0.5, 1.));
    }

    void PaintCliffs(Cell cell, Terrain terrain) {
        if (terrain == Terrain::Bridge && !IsPond(cell)) return;
        const double depth = CliffDepth(cell);
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            if (IsPond(cell) && Beside(cell, side) == Terrain::Sky) {
                PaintWaterfall(cell, side, depth + 1.);
            } else {
                PaintRock(cell, side, depth);
                if (!IsPond(cell)) PaintTurf(cell, side);
            }
        }
    }

    void PaintRock(Cell cell, int side, double depth) {
        const Rgb rock = _palette[side == Cell::DownLeft ? "cliff" : "cliff-dark"];
        for (double top = 0; top < depth; top += kStrataHeight * Roll(0.8, 1.3)) {
            Wall(cell, side, -top, -depth, Shade(rock, -0.055 * top));
        }
        for (int pebble = 0; pebble < depth * 1.2; ++pebble) {
            const Point at =
                glm::mix(cell.Corner(side), cell.Corner(side + 1), Roll(0.2, 0.8)) - Up(Roll(0.8, depth - 0.25));
            _canvas.Ellipse(at, Point(0.13, 0.08) * Roll(0.7, 1.4), Shade(rock, Chance(0.5) ? 0.3 : -0.4), 0.45);
        }
    }

    void PaintTurf(Cell cell, int side) {
        const Rgb turf = Lit(_palette["turf"], side);
        const auto along = [&](double share) { return glm::mix(cell.Corner(side), cell.Corner(side + 1), share); };
        Wall(cell, side, 0., -kTurfDepth - 0.16, Shade(turf, -1.), 0.16);
        Wall(cell, side, 0., -kTurfDepth, turf);
        for (const double share : {0.2, 0.5, 0.8}) {
            if (Chance(0.7)) _canvas.Ellipse(along(share) - Up(kTurfDepth - 0.04), {0.2, Roll(0.14, 0.3)}, turf);
        }
        if (Beside(cell, side) != Terrain::Sky || !Chance(0.3)) return;
        const Point root = along(Roll(0.25, 0.75));
        const double length = Roll(1., 2.);
        _canvas.Line({root, root - Up(length)}, turf, 0.06);
        for (double down = 0.6, lean = 0.11; down < length + 0.1; down += 0.24, lean = -lean) {
            _canvas.Ellipse(root + Point(lean, -down), {0.13, 0.085}, Shade(turf, 0.12));
        }
    }

    void PaintWaterfall(Cell cell, int side, double depth) {
        const Rgb water = Lit(_palette["water"], side);
        Wall(cell, side, kWaterLevel, -depth, water);
        constexpr int kStreams = 4;
        for (int i = 0; i < kStreams; ++i) {
            const Point top = glm::mix(cell.Corner(side), cell.Corner(side + 1), (i + 0.5) / kStreams);
            _canvas.Line({top - Up(depth - 0.3), top - Up(depth + Roll(0., 0.9))}, water,
                         Cell::kColumnWidth / kStreams);
            const double start = Roll(0.6, depth - 1.);
            _canvas.Line({top - Up(start), top - Up(start + Roll(0.3, 1.))}, Shade(water, 1.), 0.07, 0.5);
        }
    }

    void PaintWater(Cell cell, Terrain) {
        if (!IsPond(cell)) return;
        const Rgb water = _palette["water"];
        _canvas.Polygon(Hexagon(cell, kWaterLevel), water);
        for (const int side : {Cell::UpLeft, Cell::UpRight}) {
            if (IsPond(cell.Neighbour(side)) || Beside(cell, side) == Terrain::Sky) continue;
            Wall(cell, side, kWaterLevel, kWaterLevel - 0.3, Shade(water, -0.6), 0.2);
            Wall(cell, side, kWaterLevel, kWaterLevel - 0.08, Shade(water, 1.), 0.6);
        }
        for (const double row : {-0.3, 0.25}) {
            const Point at = cell.Centre() + Point(Roll(-0.7, 0.3), kWaterLevel + row + Roll(-0.1, 0.1));
            _canvas.Line({at, at + Point(Roll(0.25, 0.6), 0.)}, Shade(water, 1.), 0.08, 0.65);
        }
    }

    void PaintTop(Cell cell, Terrain terrain) {
        if (terrain == Terrain::Water) return;
        if (terrain == Terrain::Bridge) return PaintBridge(cell);
        const Rgb ground = Shade(_palette["ground"], Roll(-0.025, 0.07));
        _canvas.Polygon(Hexagon(cell), ground);
        _canvas.Line(Hexagon(cell, 0., 0.9), Shade(ground, 1.), 0.06, 0.13);
        for (int side = 0; side < 6; ++side) {
            if (Beside(cell, side) != Terrain::Sky && Beside(cell, side) != Terrain::Water) continue;
            const Point inward = (cell.Centre() - cell.Neighbour(side).Centre()) * 0.015;
            _canvas.Line({cell.Corner(side) + inward, cell.Corner(side + 1) + inward}, Shade(ground, 0.4), 0.09);
        }
    }

    void PaintBridge(Cell cell) {
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            Wall(cell, side, 0., -kDeckThickness, Lit(_palette["wood"], side));
        }
        _canvas.Polygon(Hexagon(cell), _palette["wood"]);
        constexpr int kPlanks = 5;
        const auto edgeAt = [&](double x, double up) {
            return cell.Centre() + Point(x * Cell::kColumnWidth, up * (2. - std::abs(x)) * Cell::kRowHeight / 3);
        };
        for (int plank = 0; plank < kPlanks; ++plank) {
            const double left = -0.98 + 2. * plank / kPlanks, right = left + 2. / kPlanks - 0.04,
                         mid = (left + right) / 2;
            _canvas.Polygon({edgeAt(left, 1), edgeAt(mid, 1), edgeAt(right, 1), edgeAt(right, -1), edgeAt(mid, -1),
                             edgeAt(left, -1)},
                            Shade(_palette["wood-light"], Roll(-0.04, 0.16)));
            for (const double end : {-0.75, 0.75})
                _canvas.Ellipse(edgeAt(mid, end), Point(0.04), _palette["wood-dark"], 0.6);
        }
    }

    void PaintCover(Cell cell, Terrain terrain) {
        if (terrain == Terrain::Paving) return PaintPaving(cell);
        if (terrain != Terrain::Ground && terrain != Terrain::Flowers) return;
        if (Chance(0.35))
            _canvas.Ellipse(glm::mix(cell.Centre(), Scatter(cell), 0.4), {0.6, 0.28}, _palette["turf"], 0.13);
        if (Chance(0.55)) PaintTuft(Scatter(cell), _palette["turf"]);
        if (Chance(0.15)) PaintPebble(Scatter(cell));
        const int flowers = terrain == Terrain::Flowers ? 7 : Chance(0.3);
        for (int i = 0; i < flowers; ++i) PaintFlower(Scatter(cell));
    }

    void PaintPaving(Cell cell) {
        const Rgb stone = glm::mix(_palette["stone-light"], _palette["ground"], 0.3);
        _canvas.Polygon(Hexagon(cell, 0., 0.94), glm::mix(stone, _palette["turf"], 0.45));
        for (int i = 0; i <= 6; ++i) {
            const Point at = i == 6 ? cell.Centre() : glm::mix(cell.Centre(), cell.Neighbour(i).Centre(), 0.3);
            const Point radii = Point(0.37, 0.27) * Roll(0.9, 1.05);
            _canvas.Ellipse(at - Up(0.05), radii, Shade(stone, -0.22));
            _canvas.Ellipse(at, radii, Shade(stone, Roll(-0.06, 0.12)));
        }
    }

    void PaintTuft(Point at, Rgb colour) {
        for (const double lean : {-1., 0., 1.}) {
            _canvas.Line({at + Point(0.06 * lean, 0.), at + Point(0.17 * lean, 0.3 - 0.08 * std::abs(lean))}, colour,
                         0.065);
        }
    }

    void PaintPebble(Point at) {
        _canvas.Ellipse(at + Point(0.04, -0.05), {0.19, 0.1}, _palette["turf"]);
        _canvas.Ellipse(at, {0.16, 0.11}, _palette["stone"]);
        _canvas.Ellipse(at + Point(-0.03, 0.03), {0.1, 0.06}, _palette["stone-light"]);
    }

    void PaintFlower(Point at) {
        const Rgb petal = _palette[Chance(0.5) ? "bloom" : "wall"];
        constexpr int kPetals = 5;
        for (int i = 0; i < kPetals; ++i) {
            const double angle = 2 * std::numbers::pi * i / kPetals;
            _canvas.Ellipse(at + Point(0.09 * std::sin(angle), 0.07 * std::cos(angle)), {0.065, 0.055}, petal);
        }
        _canvas.Ellipse(at, Point(0.045), _palette["lamp"]);
    }

    /// What bees cannot cross stands proud of the ground, so that it reads as a wall even in grey.
    void PaintRaised(Cell cell, Terrain terrain) {
        if (terrain != Terrain::Stone && terrain != Terrain::Plot) return;
        const bool stone = terrain == Terrain::Stone;
        const double height = stone ? kStoneHeight + Roll(-0.1, 0.1) : kPlotHeight;
        const Rgb top =
            stone ? _palette["stone-light"] : glm::mix(_palette["turf"], _palette["ground"], Roll(0.1, 0.25));
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            const double shadow = height * (side == Cell::DownRight ? 0.7 : 0.3);
            if (IsWalkable(Beside(cell, side))) Wall(cell, side, 0., -shadow, Shade(top, -1.), 0.16);
            const Rgb wall =
                stone ? _palette[side == Cell::DownLeft ? "stone" : "stone-dark"] : Lit(Shade(top, -0.2), side);
            Wall(cell, side, height, 0., wall);
            if (stone) Wall(cell, side, height * 0.4, 0., Shade(wall, -0.1));
        }
        _canvas.Polygon(Hexagon(cell, height), top);
        if (stone) _canvas.Polygon(Hexagon(cell, height, 0.78), _palette["stone"], 0.3);
        for (int i = stone ? 2 : 0; i < 3; ++i)
            PaintTuft(Scatter(cell) + Up(height), stone ? _palette["turf"] : Shade(top, -0.18));
    }

    const LevelSource& _level;
    const Palette& _palette;
    Canvas _canvas;
    std::mt19937 _dice;
    int _layer = 0;
};

}  // namespace

std::string PaintGround(const LevelSource& level, const Palette& palette) {
    return GroundPainter(level, palette).Paint();
}

}  // namespace tools
