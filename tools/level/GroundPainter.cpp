/*
 * Draws the ground of a level as one SVG document. PaintGround makes a GroundPainter, which goes
 * over the tiles once for each layer, and its Paint methods add shapes to one Canvas, where later
 * shapes cover earlier ones. Points are in world units with y up until Canvas writes them, turned
 * over, as SVG. Chance comes from one generator that is reseeded for each tile and layer, so an
 * extra roll changes only what follows it in the same tile and layer.
 */
#include "level/GroundPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <random>

#include "atlas/Sprite.h"

namespace tools {
namespace {

// Heights and depths are in world units, from the surface that bees walk on.
constexpr double kWaterLevel = -0.32;
constexpr double kPlotHeight = 0.2;
// The stone itself is a stamp, so this sets only the length of its shadow.
constexpr double kStoneHeight = 0.75;
constexpr double kDeckThickness = 0.3;
constexpr double kTurfDepth = 0.34;
constexpr double kShallowestCliff = 1.7;
// The average is a little more, since PaintRock multiplies it by 0.8 to 1.3.
constexpr double kStrataHeight = 0.95;

Point Up(double distance) {
    return {0., distance};
}

/// Collects SVG shapes, given in world units.
class Canvas {
public:
    // A see-through polygon goes without the hairline, because fill-opacity does not apply to a
    // stroke and the outline would show as a solid ring.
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
        // The centre is turned over like any point, but radii are lengths and keep their sign.
        Add(R"(<ellipse cx="{:.3f}" cy="{:.3f}" rx="{:.3f}" ry="{:.3f}" fill="{}" fill-opacity="{:.2f}"/>)", centre.x,
            -centre.y, radii.x, radii.y, ToHex(colour), opacity);
    }

    /// A polygon that thins out downwards to nothing.
    void FadingPolygon(const std::vector<Point>& points, Rgb top, Rgb bottom) {
        // Ids are shared by the whole document, so each gradient takes a new number. The colour
        // reaches `bottom` at 60% of the shape's height, and from there only the opacity falls.
        Add(R"svg(<linearGradient id="fade{0}" x2="0" y2="1"><stop stop-color="{1}"/><stop offset=".6" stop-color="{2}"/>
            <stop offset="1" stop-color="{2}" stop-opacity="0"/></linearGradient>
            <polygon points="{3}" fill="url(#fade{0})"/>)svg",
            _fades++, ToHex(top), ToHex(bottom), List(points));
    }

    /// `slope` shears the stamp onto a wall.
    void Stamp(const std::string& id, Point at, double scale = 1., double slope = 0.) {
        // Stamps are drawn in SVG units, 24 to a world unit, so at scale 1 one that is 48 wide
        // covers 2 world units. A positive slope rises to the right, hence its minus sign in a
        // matrix whose y runs down.
        const double unit = scale / kSvgUnitsPerWorldUnit;
        Add(R"svg(<use href="#{0}" transform="matrix({1:.5f} {2:.5f} 0 {1:.5f} {3:.3f} {4:.3f})"/>)svg", id, unit,
            -slope * unit, at.x, -at.y);
    }

    std::string Document(Point size, const std::string& definitions) const {
        // The viewBox is centred on the world's origin. Every shape inherits the round joins and
        // caps from the root, which is what gives thick lines their rounded ends.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" )"
                           R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                           -size.x / 2, -size.y / 2, size.x, size.y, definitions, _shapes);
    }

private:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_shapes), format, std::forward<Args>(args)...);
    }

    static std::string List(const std::vector<Point>& points) {
        std::string list;
        // The point (1, 2) becomes "1.000,-2.000 ".
        for (const Point point : points) list += fmt::format("{:.3f},{:.3f} ", point.x, -point.y);
        return list;
    }

    std::string _shapes;
    int _fades = 0;
};

// Paints one level, once: a second call of Paint would add all the shapes to the canvas again. It
// only refers to the level, palette and stamps, which must outlive it.
class GroundPainter {
public:
    GroundPainter(const LevelSource& level, const Palette& palette, const Stamps& stamps)
        : _level(level), _palette(palette), _stamps(stamps) {}

    /// In layers from the lowest up, and within a layer from the back row to the front.
    std::string Paint() {
        // Each layer covers the whole map before the next begins, so no tile's lower layer can
        // hide a neighbour's upper one. The deeps, for example, reach into the next tile and would
        // be covered if that tile's water came after them.
        ForEachTile(&GroundPainter::PaintCliffs);
        ForEachTile(&GroundPainter::PaintWater);
        ForEachTile(&GroundPainter::PaintDeeps);
        ForEachTile(&GroundPainter::PaintWaterEdge);
        ForEachTile(&GroundPainter::PaintTop);
        ForEachTile(&GroundPainter::PaintCover);
        ForEachTile(&GroundPainter::PaintRaised);
        return _canvas.Document(GroundSize(_level.map), _stamps.Definitions());
    }

private:
    /// Each tile has dice of its own, so that editing one leaves the others as they were.
    void ForEachTile(void (GroundPainter::*paint)(Cell, Terrain)) {
        // The number is part of the seed, so inserting or moving a layer changes the dice of those
        // after it.
        ++_layer;
        for (const auto& [cell, tile] : _level.map.Tiles()) {
            std::vector<int> seeds(_level.name.begin(), _level.name.end());
            seeds.insert(seeds.end(), {cell.row, cell.column, _layer});
            std::seed_seq sequence(seeds.begin(), seeds.end());
            // Reseeding here means that it does not matter how many rolls the tile before used.
            _dice.seed(sequence);
            (this->*paint)(cell, tile.terrain);
        }
    }

    // The generator's number is divided by 2^32, so the share runs from 0 to just under 1: 2^31
    // gives 0.5, and Roll(0.85, 1.15) then gives 1. The standard fixes the output of mt19937 but
    // not that of its distributions, which are not used here.
    double Roll(double from = 0., double to = 1.) { return glm::mix(from, to, _dice() / (_dice.max() + 1.)); }
    bool Chance(double probability) { return Roll() < probability; }
    void Stamp(const std::string& set, Point at, double slope = 0.) {
        // The pick is rolled in a statement of its own, before the size, which fixes the order of
        // the two rolls.
        const std::string id = _stamps.Pick(set, Roll());
        _canvas.Stamp(id, at, Roll(0.85, 1.15), slope);
    }

    /// Spreads stamps round a tile, each in a sector of its own so that none overlap.
    void Scatter(const std::string& set, Cell cell, int count, double height = 0.) {
        const double start = Roll();
        for (int i = 0; i < count; ++i) {
            // `start` turns the whole ring. Six stamps lie 60 degrees apart, and a count of 0
            // places none.
            const double angle = 2 * std::numbers::pi * (start + double(i) / count);
            // Even stamps stay within 0.35 to 0.7 of the centre and odd ones within 0.7 to 0.95,
            // so that neighbours differ in distance too. The 0.8 flattens the ring.
            const Point reach = Point(1., 0.8) * Roll(i % 2 ? 0.7 : 0.35, i % 2 ? 0.95 : 0.7);
            Stamp(set, cell.Centre() + Up(height) + reach * Point(std::cos(angle), std::sin(angle)));
        }
    }

    Terrain Beside(Cell cell, int side) const { return _level.map.At(cell.Neighbour(side)); }

    static std::vector<Point> Hexagon(Cell cell, double height = 0., double scale = 1.) {
        std::vector<Point> corners;
        // Seven points bring the outline round to its start. Corner is therefore asked for 6 as
        // well, as it is by walls on side 5. A scale below 1 draws the corners in towards the
        // centre.
        for (int i = 0; i <= 6; ++i) corners.push_back(glm::mix(cell.Centre(), cell.Corner(i), scale) + Up(height));
        return corners;
    }

    /// The wall under one side of a tile, between two heights.
    void Wall(Cell cell, int side, double top, double bottom, Rgb colour, double opacity = 1.) {
        // Heights count upwards from the ground, so a wall below it has a negative `bottom`.
        const Point a = cell.Corner(side), b = cell.Corner(side + 1);
        _canvas.Polygon({a + Up(top), b + Up(top), b + Up(bottom), a + Up(bottom)}, colour, opacity);
    }

    /// Light comes from the upper left.
    static Rgb Lit(Rgb colour, int side) { return Shade(colour, side == Cell::DownLeft ? 0. : -0.2); }

    // A bridge counts as pond if at least one of its six neighbours is water, so that the water
    // runs on beneath it. A bridge with only other bridges or land around it does not.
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
        // Looks for a tile two or more rows further on and at most one column aside, which a deep
        // cliff would cover.
        const bool overhangs = std::ranges::any_of(_level.map.Tiles(), [&](const auto& other) {
            return other.first.row > cell.row + 1 && std::abs(other.first.column - cell.column) <= 1;
        });
        const double middle = 1. - std::abs(cell.Centre().x) / 10.;
        // At x = 0 the depth is 1.7 plus 0.3 to 1.3 plus 1.3 to 2.6, so 3.3 to 5.6. Above another
        // part of the island it stays between 1.7 and 2.1.
        return kShallowestCliff + (overhangs ? Roll(0., 0.4) : Roll(0.3, 1.3) + 2.6 * middle * middle * Roll(0.5, 1.));
    }

    void PaintCliffs(Cell cell, Terrain terrain) {
        // A bridge away from water has no rock under it, only the deck that PaintBridge draws.
        if (terrain == Terrain::Bridge && !IsPond(cell)) return;
        const double depth = CliffDepth(cell);
        const bool deep = depth > kShallowestCliff + 0.4;
        // Both front walls get the same depth and tip, so they end in one point. On a shallow
        // cliff the tip is no lower than the walls.
        const Point tip = cell.Corner(Cell::DownLeft) - Up(depth + (deep ? Roll(0.3, 1.) : 0.));
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            // Water that borders on the sky falls over the edge in place of the rock, and 2.4
            // further down than the rock would reach.
            if (IsPond(cell) && Beside(cell, side) == Terrain::Sky) {
                PaintWaterfall(cell, side, depth + 2.4);
            } else {
                PaintRock(cell, side, depth, tip);
                if (!IsPond(cell)) PaintTurf(cell, side);
            }
        }
        // The chip is placed below the tip, so only cliffs that have a point get one.
        if (deep && !IsPond(cell) && Chance(0.4)) PaintCrumb(tip - Up(Roll(0.5, 0.9)), Roll(0.2, 0.36));
    }

    /// Strata that darken with depth, and end in a point at `tip`.
    void PaintRock(Cell cell, int side, double depth, Point tip) {
        const Rgb rock = _palette[side == Cell::DownLeft ? "cliff" : "cliff-dark"];
        const Point a = cell.Corner(side), b = cell.Corner(side + 1);
        // Each layer of rock reaches from its top all the way down, and the next covers its lower
        // part. Only a band of each stays in sight, and uneven steps leave no gaps.
        for (double top = 0; top < depth; top += kStrataHeight * Roll(0.8, 1.3)) {
            _canvas.Polygon({a - Up(top), b - Up(top), b - Up(depth), tip, a - Up(depth)},
                            glm::mix(rock, Shade(_palette["cliff-dark"], -0.45), std::min(1., 0.11 * top)));
        }
        // The marks start at least 1 below the edge, clear of the turf, and stop 0.3 short of the
        // bottom. The last argument is the wall's rise over its run, which shears them to lie
        // along it.
        for (double down = Roll(1., 1.4); down < depth - 0.3; down += Roll(0.8, 1.3)) {
            Stamp("cliff", glm::mix(a, b, Roll(0.3, 0.7)) - Up(down), (b.y - a.y) / (b.x - a.x));
        }
    }

    /// A chip of rock afloat under the island.
    void PaintCrumb(Point at, double size) {
        // Two front faces meet at `foot`, and the diamond on top is drawn last to cover their
        // upper edges. At a size of 0.3 the chip is 0.6 wide and its foot is 0.57 below `at`.
        const Point left = at - Point(size, 0.), right = at + Point(size, 0.), foot = at - Up(1.9 * size);
        _canvas.Polygon({left, at, foot}, Shade(_palette["cliff"], -0.15));
        _canvas.Polygon({right, at, foot}, Shade(_palette["cliff-dark"], -0.15));
        _canvas.Polygon({left, at + Up(0.45 * size), right, at - Up(0.45 * size)}, Shade(_palette["cliff"], 0.15));
    }

    void PaintTurf(Cell cell, int side) {
        const Rgb turf = Lit(_palette["turf"], side);
        const auto along = [&](double share) { return glm::mix(cell.Corner(side), cell.Corner(side + 1), share); };
        // The shadow goes first and reaches 0.16 lower than the turf, which leaves just that strip
        // of it showing.
        Wall(cell, side, 0., -kTurfDepth - 0.16, Shade(turf, -1.), 0.16);
        Wall(cell, side, 0., -kTurfDepth, turf);
        for (const double share : {0.2, 0.5, 0.8}) {
            // The ellipses are centred 0.3 below the edge and reach down 0.44 to 0.6, past the
            // turf's straight hem at 0.34. Each is left out three times in ten, which makes the
            // hem irregular.
            if (Chance(0.7)) _canvas.Ellipse(along(share) - Up(kTurfDepth - 0.04), {0.2, Roll(0.14, 0.3)}, turf);
        }
        if (Beside(cell, side) == Terrain::Sky && Chance(0.3)) Stamp("hanging", along(Roll(0.3, 0.7)));
    }

    void PaintWaterfall(Cell cell, int side, double depth) {
        const Rgb water = glm::mix(_palette["water"], _palette["open-water"], side == Cell::DownLeft ? 0.45 : 1.);
        const Rgb foam = _palette["foam"];
        // The fall starts at the pond's surface, 0.32 below the ground, and not at the tile's
        // corners.
        const Point a = cell.Corner(side) + Up(kWaterLevel), b = cell.Corner(side + 1) + Up(kWaterLevel);
        _canvas.FadingPolygon({a, b, b - Up(depth), a - Up(depth)}, water, glm::mix(water, foam, 0.45));
        constexpr int kStreams = 4;
        for (int i = 0; i < kStreams; ++i) {
            // The streams sit at 1/8, 3/8, 5/8 and 7/8 of the edge, so their broad foam lines fill
            // the lip from end to end.
            const Point top = glm::mix(a, b, (i + 0.5) / kStreams);
            _canvas.Line({top, top - Up(Roll(0.1, 0.55))}, foam, Cell::kColumnWidth / kStreams);
            // `depth` is at least 1.7 + 2.4 = 4.1 here, so the upper limit is 2.6 or more and
            // stays above 0.9. A streak ends at most 1.3 further on, still 0.2 above the foot of
            // the fall. A smaller addition in PaintCliffs would upset this.
            const double start = Roll(0.9, depth - 1.5);
            _canvas.Line({top - Up(start), top - Up(start + Roll(0.4, 1.3))}, foam, 0.08, 0.7);
        }
    }

    void PaintWater(Cell cell, Terrain) {
        if (IsPond(cell)) _canvas.Polygon(Hexagon(cell, kWaterLevel), _palette["water"]);
    }

    void PaintDeeps(Cell cell, Terrain) {
        if (!IsPond(cell)) return;
        const Rgb water = _palette["water"], open = glm::mix(water, _palette["open-water"], 0.6);
        // The deeps are a thick line that joins each tile of a pond to the next.
        const Point middle = cell.Centre() + Up(kWaterLevel);
        // The ellipse gives a pond of a single tile its deep part too. All the deeps are opaque
        // and of one colour, so overlaps do not show.
        _canvas.Ellipse(middle, {0.9, 0.7}, open);
        // Three of the six sides are enough, since the tiles on the other three draw the line from
        // their end.
        for (const int side : {Cell::Right, Cell::DownRight, Cell::DownLeft}) {
            const Cell next = cell.Neighbour(side);
            if (IsPond(next)) _canvas.Line({middle, next.Centre() + Up(kWaterLevel)}, open, 1.46);
        }
    }

    /// Foam along the far banks, and what floats.
    void PaintWaterEdge(Cell cell, Terrain) {
        if (!IsPond(cell)) return;
        for (const int side : {Cell::UpLeft, Cell::UpRight}) {
            if (IsPond(cell.Neighbour(side))) continue;
            // The shadow on the water needs land to cast it, so an edge against the sky gets foam
            // alone. The foam comes second and covers the top 0.09 of the shadow's 0.3.
            const bool bank = Beside(cell, side) != Terrain::Sky;
            if (bank) Wall(cell, side, kWaterLevel, kWaterLevel - 0.3, Shade(_palette["open-water"], -0.5), 0.2);
            Wall(cell, side, kWaterLevel, kWaterLevel - 0.09, _palette["foam"]);
        }
        Scatter("water", cell, 2, kWaterLevel);
    }

    /// How much sun falls on a place, from 0 to 1: broad patches, and more towards the upper left.
    static double Sunlight(Point at) {
        // The product of the waves lies between -1 and 1, so the patches move the light by up to
        // 0.3 around 0.25, which is its value at the origin. No dice are used: neighbouring tiles
        // get similar light, and PaintTop and PaintPlot get the same for one tile.
        const double patches = std::sin(0.42 * at.x + 0.2 * at.y) * std::cos(0.36 * at.y - 0.15 * at.x);
        return std::clamp(0.25 + 0.3 * patches + 0.016 * (at.y - at.x), 0., 1.);
    }

    void PaintTop(Cell cell, Terrain terrain) {
        // Stone and plots are not left out: they get ground here, and PaintRaised sets them on top
        // of it.
        if (terrain == Terrain::Water) return;
        if (terrain == Terrain::Bridge) return PaintBridge(cell);
        // The small roll sets tiles in the same light slightly apart.
        const Rgb ground =
            Shade(glm::mix(_palette["ground"], _palette["sunlit"], Sunlight(cell.Centre())), Roll(-0.02, 0.05));
        _canvas.Polygon(Hexagon(cell), ground);
        const std::vector<Point> bevel = Hexagon(cell, 0., 0.955);
        // The two lines take three sides each, a pale one and one in the turf's colour, and
        // together go round the tile just inside its edge.
        _canvas.Line({bevel[4], bevel[5], bevel[0], bevel[1]}, Shade(ground, 1.), 0.07, 0.17);
        _canvas.Line({bevel[1], bevel[2], bevel[3], bevel[4]}, _palette["turf"], 0.07, 0.24);
        for (int side = 0; side < 6; ++side) {
            if (Beside(cell, side) != Terrain::Sky && Beside(cell, side) != Terrain::Water) continue;
            // Points away from the neighbour, which draws the rim line slightly into this tile.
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
        // `x` runs from -1 to 1 across the tile, and `up` is 1 for the far edge and -1 for the
        // near one. The reach falls from 2/3 of kRowHeight in the middle to 1/3 at the sides,
        // which follows the slanting edges of the hexagon.
        const auto edgeAt = [&](double x, double up) {
            return cell.Centre() + Point(x * Cell::kColumnWidth, up * (2. - std::abs(x)) * Cell::kRowHeight / 3);
        };
        for (int plank = 0; plank < kPlanks; ++plank) {
            // Planks are 0.4 apart and 0.36 wide, so the first spans -0.98 to -0.62 and the last
            // 0.62 to 0.98. The darker deck shows through the gaps.
            const double left = -0.98 + 2. * plank / kPlanks, right = left + 2. / kPlanks - 0.04,
                         mid = (left + right) / 2;
            // The middle points matter for the centre plank, which spans -0.18 to 0.18: without
            // them its ends would cut off the hexagon's peaks.
            _canvas.Polygon({edgeAt(left, 1), edgeAt(mid, 1), edgeAt(right, 1), edgeAt(right, -1), edgeAt(mid, -1),
                             edgeAt(left, -1)},
                            Shade(_palette["wood-light"], Roll(0.28, 0.42)));
            for (const double end : {-0.75, 0.75})
                _canvas.Ellipse(edgeAt(mid, end), Point(0.04), _palette["wood-dark"], 0.6);
        }
    }

    void PaintCover(Cell cell, Terrain terrain) {
        // Goes straight to the canvas, past the random size that Stamp and Scatter give, so that
        // each paved tile is filled alike.
        if (terrain == Terrain::Paving) _canvas.Stamp(_stamps.Pick("paving", Roll()), cell.Centre());
        if (terrain == Terrain::Flowers) Scatter("flower", cell, 6);
        // The roll is cut to a whole number: below 1 gives none, about one tile in five, below 2
        // gives one, about half, and the rest get two.
        if (terrain == Terrain::Ground) Scatter("cover", cell, int(Roll(0.6, 2.7)));
    }

    /// What bees cannot cross stands proud of the ground, so that it reads as a wall even in grey.
    void PaintRaised(Cell cell, Terrain terrain) {
        if (terrain != Terrain::Stone && terrain != Terrain::Plot) return;
        const double height = terrain == Terrain::Stone ? kStoneHeight : kPlotHeight;
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            // The shadow is longer on the right, away from the light: for stone 0.06 + 0.75 * 0.5
            // = 0.435, against 0.21 on the left. For a plot it is 0.16 and 0.1.
            const double shadow = 0.06 + height * (side == Cell::DownRight ? 0.5 : 0.2);
            if (IsWalkable(Beside(cell, side))) Wall(cell, side, 0., -shadow, Shade(_palette["turf"], -1.), 0.15);
        }
        if (terrain == Terrain::Stone) return _canvas.Stamp(_stamps.Pick("block", Roll()), cell.Centre());
        PaintPlot(cell);
    }

    void PaintPlot(Cell cell) {
        const Rgb top = glm::mix(_palette["plot"], _palette["sunlit"], 0.25 * Sunlight(cell.Centre()));
        for (const int side : {Cell::DownLeft, Cell::DownRight}) {
            // These walls rise from the ground to the plot's top, unlike those of the cliffs,
            // which go down from it.
            Wall(cell, side, kPlotHeight, 0., Lit(Shade(top, -0.16), side));
        }
        _canvas.Polygon(Hexagon(cell, kPlotHeight), top);
        for (int side = 0; side < 6; ++side) {
            // Beds that touch get no fringe between them and read as one.
            if (Beside(cell, side) == Terrain::Plot) continue;
            // A leafy fringe, which tells a bed from the smooth-edged tiles that bees walk on.
            for (const double share : {0.12, 0.37, 0.63, 0.88}) {
                const Point edge = glm::mix(cell.Corner(side), cell.Corner(side + 1), share);
                // Moved 7% towards the centre, so that the leaves straddle the edge, and lifted to
                // the top of the bed.
                const Point at = glm::mix(edge, cell.Centre(), 0.07) + Up(kPlotHeight);
                const Point radii = Point(0.21, 0.17) * Roll(0.85, 1.2);
                // The darker ellipse lies 0.05 lower and is drawn first, so it shows as the
                // underside of the lighter one.
                _canvas.Ellipse(at - Up(0.05), radii, Shade(top, -0.16));
                _canvas.Ellipse(at, radii, Shade(top, Roll(0., 0.1)));
            }
        }
        // The same height as the bed's top, or the flowers would sit too low on it.
        if (Chance(0.5)) Scatter("flower", cell, 2, kPlotHeight);
    }

    const LevelSource& _level;
    const Palette& _palette;
    const Stamps& _stamps;
    Canvas _canvas;
    // Shared by all the Paint methods, and holds no meaningful state until ForEachTile seeds it.
    std::mt19937 _dice;
    int _layer = 0;
};

}  // namespace

// Returns the document as text and leaves drawing it to the caller. The painter lives only for
// this call, so the references it keeps stay valid.
std::string PaintGround(const LevelSource& level, const Palette& palette, const Stamps& stamps) {
    return GroundPainter(level, palette, stamps).Paint();
}

}  // namespace tools
