/*
 * Checks a painting tool whose grid of squares is split into triangles that can be made walkable,
 * coloured, mirrored, flipped, saved and loaded. A test builds a painter, picks a draw mode and
 * sends strokes through the same calls as the pointer. Results are read from the cells or compared
 * through a fingerprint of the whole painting, which makes undo and loading easy to check. Square
 * row r holds triangle rows 2r and 2r + 1, so row numbers run to twice the grid's height. The
 * tests share no files, as each works in a folder of its own.
 */
#include "devtools/MMPainter.h"

#include <fstream>

#include "devtools/DrawActions.h"
#include "devtools/MMSaver.h"
#include "devtools/ToolFiles.h"
#include "engine/scene/ClassInfo.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using Side = MMTriangle::Side;
using Type = MMTriangle::TriangleType;

}  // namespace

// GoogleTest looks for this function in the namespace of the printed type, so it must stand
// outside the unnamed namespace, which is closed before it and reopened after.
void PrintTo(GridPoint point, std::ostream* out) {
    *out << "(" << point.row << ", " << point.col << ")";
}

namespace {

class MMPainterTest : public WorldTest {
protected:
    // The working folder is moved so that files written by relative path land in the test's own
    // folder. The members below are initialised before this body runs, so _home still holds the
    // old folder.
    MMPainterTest() {
        std::filesystem::create_directories(_folder);
        std::filesystem::current_path(_folder);
    }
    ~MMPainterTest() override {
        // The process has to leave the folder before it is deleted, since some systems refuse to
        // remove a folder in use.
        std::filesystem::current_path(_home);
        std::filesystem::remove_all(_folder);
    }

    /// A painter of that many squares across and up, each 1 unit, round the origin.
    MMPainter& MakePainter(int width, int height) {
        auto* painter = Spawn<MMPainter>("Painter");
        // The sizes are set through the fields' names and before the first frame, so that the grid
        // is built with them.
        const ClassInfo* type = ClassInfo::Find(typeid(MMPainter));
        type->FindField("_gridWidth")->set(painter, Value(width));
        type->FindField("_gridHeight")->set(painter, Value(height));
        type->FindField("_cellWidth")->set(painter, Value(1.f));
        type->FindField("_cellHeight")->set(painter, Value(1.f));
        StepFrames();
        return *painter;
    }

    /// Presses, drags over the cells and lets go, as the pointer would.
    static void Stroke(MMPainter& painter, std::initializer_list<GridPoint> cells, int modifier = 0) {
        for (const GridPoint cell : cells) painter.PerformAction(cell.row, cell.col, modifier, true);
        // Ending the action closes the stroke; all cells touched since the press then form one
        // undo entry.
        painter.EndAction();
    }

    static int Walkable(const MMPainter& painter) {
        const std::vector<MMTriangle*> cells = painter.CellsInOrder();
        return static_cast<int>(std::ranges::count_if(cells, &MMTriangle::IsWalkable));
    }

    const std::filesystem::path _home = std::filesystem::current_path();
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() /
        ("huemend-painter-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// The diagonals alternate like a chessboard: squares (0, 0) and (1, 1) rise, the other two fall.
// In a rising square the lower triangle is RightUp and the upper LeftDown.
TEST_F(MMPainterTest, ATwoByTwoGridHasItsDiagonalsAndLinks) {
    MMPainter& painter = MakePainter(2, 2);
    ASSERT_EQ(painter.TriangleRows(), 4);
    const std::vector<std::pair<GridPoint, Type>> types{
        {{0, 0}, Type::RightUp}, {{1, 0}, Type::LeftDown},  {{0, 1}, Type::LeftUp},  {{1, 1}, Type::RightDown},
        {{2, 0}, Type::LeftUp},  {{3, 0}, Type::RightDown}, {{2, 1}, Type::RightUp}, {{3, 1}, Type::LeftDown}};
    for (const auto& [at, type] : types) EXPECT_EQ(painter.CellAt(at.row, at.col)->FixedTriangleType(), type);
    const MMTriangle* corner = painter.CellAt(0, 0);
    EXPECT_EQ(corner->Link(Side::Top), painter.CellAt(1, 0));
    // Top and Left lead to the same cell, because the slanted side is the boundary in both
    // directions. A side on the grid's edge has no link.
    EXPECT_EQ(corner->Link(Side::Left), painter.CellAt(1, 0));
    EXPECT_EQ(corner->Link(Side::Bottom), nullptr);
    EXPECT_EQ(corner->Link(Side::Right), painter.CellAt(0, 1));
    EXPECT_EQ(painter.CellAt(2, 0)->Link(Side::Bottom), painter.CellAt(1, 0));
}

TEST_F(MMPainterTest, TheGridsCornersStandRoundItsMiddleAndACellTakesEitherState) {
    const MMPainter& painter = MakePainter(4, 3);
    const Vec2 topLeft = painter.GetTopLeft(), topRight = painter.GetTopRight();
    const Vec2 bottomLeft = painter.GetBottomLeft(), bottomRight = painter.GetBottomRight();
    EXPECT_EQ(topRight - topLeft, Vec2(4.f, 0.f));
    EXPECT_EQ(topLeft - bottomLeft, Vec2(0.f, 3.f));
    EXPECT_EQ(bottomRight, Vec2(topRight.x, bottomLeft.y));
    EXPECT_EQ((topLeft + bottomRight) / 2.f, Vec2(0.f)) << "the painter's grid is round the origin";

    MMTriangle& cell = *painter.CellAt(2, 1);
    const bool walkable = cell.IsWalkable();
    // The state is switched to whichever it did not have, so the check does not depend on how a
    // new cell starts.
    walkable ? cell.SetUnwalkable() : cell.SetWalkable();
    EXPECT_NE(cell.IsWalkable(), walkable);
    EXPECT_EQ(cell.CurrentColour(), cell.GetStateColour());
    cell.SetUnwalkable();
    EXPECT_EQ(cell.CurrentState(), MMTriangle::TriangleState::Unwalkable);
    EXPECT_EQ(cell.CurrentColour(), Color::Black());
}

// The stroke crosses (0, 0) twice, so six entries paint five cells. Undo must bring back the state
// from before the stroke, not the one between the two visits.
TEST_F(MMPainterTest, OneStrokeIsOneUndoEntryThatRestoresEveryCell) {
    MMPainter& painter = MakePainter(6, 4);
    const std::string blank = painter.Fingerprint();
    Stroke(painter, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {0, 0}});
    EXPECT_EQ(Walkable(painter), 5);
    EXPECT_EQ(painter.UndoCount(), 1u);
    painter.Undo();
    EXPECT_EQ(painter.Fingerprint(), blank);
    EXPECT_EQ(painter.UndoCount(), 0u);
    painter.Undo();  // Nothing to undo.
    EXPECT_EQ(painter.Fingerprint(), blank);
}

// Vertical takes the cell and three on either side: 7 from row 9, but 5 from row 1, where two fall
// below the grid. Horizontal covers two triangle rows: columns 7 to 12 make 6 * 2 = 12 cells. The
// larger block lies within 8 rows of 6 columns and leaves out one cell of the 48.
TEST_F(MMPainterTest, ModesCoverTheirCellsUpToTheEdges) {
    struct ModeCase {
        MMPainter::DrawMode mode;
        GridPoint at;
        int modifier, walkable;
        GridPoint lowest, highest;  ///< Rows and columns of the cells painted.
    };
    // A Right link leads into the square's other triangle, and from there into the next square, so a row walk of n
    // cells spans n / 2 squares over both triangle rows of a square row, and neighbouring walks share cells.
    const std::vector<ModeCase> cases{
        {MMPainter::DrawMode::Paint, {3, 3}, 2, 0, {}, {}},  // Another button leaves the cell.
        {MMPainter::DrawMode::Vertical, {1, 5}, 0, 5, {0, 5}, {4, 5}},
        {MMPainter::DrawMode::Vertical, {9, 5}, 0, 7, {6, 5}, {12, 5}},
        {MMPainter::DrawMode::Horizontal, {4, 20}, 0, 8, {4, 17}, {5, 20}},  // Stops at the right edge.
        {MMPainter::DrawMode::Horizontal, {4, 10}, 0, 12, {4, 7}, {5, 12}},
        {MMPainter::DrawMode::Block, {8, 0}, 0, 35, {4, 0}, {11, 4}},  // 8 steps a row from column 0.
        {MMPainter::DrawMode::Block, {8, 10}, 0, 47, {4, 7}, {11, 12}},
    };
    MMPainter& painter = MakePainter(21, 10);
    for (const ModeCase& test : cases) {
        painter.SetDrawMode(test.mode, false);
        Stroke(painter, {test.at}, test.modifier);
        const std::string where = fmt::format("{} at {},{}", EnumName(test.mode), test.at.row, test.at.col);
        EXPECT_EQ(Walkable(painter), test.walkable) << where;
        // Both starting values lie outside the grid of 20 rows and 21 columns, so the first
        // painted cell replaces them.
        GridPoint lowest{99, 99}, highest{-1, -1};
        for (const MMTriangle* cell : painter.CellsInOrder()) {
            if (!cell->IsWalkable()) continue;
            lowest = {std::min(lowest.row, cell->Row()), std::min(lowest.col, cell->Col())};
            highest = {std::max(highest.row, cell->Row()), std::max(highest.col, cell->Col())};
        }
        // With nothing painted there are no bounds to compare.
        if (test.walkable > 0) {
            EXPECT_EQ(lowest, test.lowest) << where;
            EXPECT_EQ(highest, test.highest) << where;
        }
        // The stroke that paints nothing is counted too. Undoing it each time gives the next case
        // a blank grid.
        EXPECT_EQ(painter.UndoCount(), 1u);
        painter.Undo();
        EXPECT_EQ(Walkable(painter), 0);
    }
}

TEST_F(MMPainterTest, FillTakesAWholeLargeRegionAndStopsAtWalls) {
    MMPainter& painter = MakePainter(120, 80);
    painter.SetDrawMode(MMPainter::DrawMode::Vertical, false);
    // A vertical stroke covers 7 rows, so steps of 7 from row 3 leave no hole: 0 to 6, 7 to 13 and
    // so on up to row 159. A single gap would let the fill through.
    for (int row = 3; row < painter.TriangleRows(); row += 7) Stroke(painter, {{row, 40}});  // A wall up column 40.
    const int wall = Walkable(painter);
    ASSERT_EQ(wall, painter.TriangleRows());
    painter.SetDrawMode(MMPainter::DrawMode::Fill, false);
    Stroke(painter, {{0, 0}});
    // The fill adds the 40 columns left of the wall over all 160 triangle rows, 6400 cells, which
    // also tries it on a large region.
    EXPECT_EQ(Walkable(painter), wall + 40 * painter.TriangleRows());
    EXPECT_FALSE(painter.CellAt(0, 41)->IsWalkable());
    const size_t entries = painter.UndoCount();
    Stroke(painter, {{5, 5}});  // Already walkable: nothing happens, nothing is recorded.
    EXPECT_EQ(painter.UndoCount(), entries);
}

// The cell at (0, 1) was never made walkable, so the colour stroke passes it by. Modifier 1 puts
// the walkable colour back without changing the state.
TEST_F(MMPainterTest, ColourPaintsOnlyWalkableCellsAndTheSecondButtonRestores) {
    MMPainter& painter = MakePainter(4, 2);
    Stroke(painter, {{0, 0}});
    painter.SetDrawMode(MMPainter::DrawMode::Colour, false);
    Stroke(painter, {{0, 0}, {0, 1}});
    EXPECT_EQ(painter.CellAt(0, 0)->CurrentColour(), painter.ColourPickerColour());
    EXPECT_EQ(painter.CellAt(0, 1)->CurrentColour(), painter.UnwalkableColour());
    Stroke(painter, {{0, 0}}, 1);
    EXPECT_EQ(painter.CellAt(0, 0)->CurrentColour(), painter.WalkableColour());
    EXPECT_TRUE(painter.CellAt(0, 0)->IsWalkable());
}

TEST_F(MMPainterTest, ExtendingTheBaseGrowsTheRimOneCellEachTime) {
    MMPainter& painter = MakePainter(3, 4);
    painter.SetDrawMode(MMPainter::DrawMode::Block, false);
    Stroke(painter, {{7, 1}});  // Rows 4 to 7 walkable.
    const auto yellow = [&painter] {
        // Added cells are told from painted ones by their colour.
        return std::ranges::count_if(painter.CellsInOrder(), [](const MMTriangle* cell) {
            return cell->CurrentColour() == ExtendBelowAction::_extendedColour;
        });
    };
    // The grid has three columns, so each run adds three cells under the block. The draw mode
    // chosen before is kept after a one-click action.
    painter.RunOneClickAction(MMPainter::DrawMode::ExtendBottom);
    EXPECT_EQ(yellow(), 3);
    EXPECT_EQ(painter.CurrentDrawMode(), MMPainter::DrawMode::Block);
    painter.RunOneClickAction(MMPainter::DrawMode::ExtendBottom);
    EXPECT_EQ(yellow(), 6);
    // The block stroke and the two extensions make three entries, and one undo takes back only the
    // last extension.
    EXPECT_EQ(painter.UndoCount(), 3u);
    painter.Undo();
    EXPECT_EQ(yellow(), 3);
}

// Column c goes to 4 - c and row r to 3 - r. The first mirror adds two cells to the three, as
// column 2 maps onto itself; the second doubles 5 to 10, as an even number of rows has no middle.
TEST_F(MMPainterTest, MirrorsCopyOneHalfOntoTheOther) {
    MMPainter& painter = MakePainter(5, 2);
    Stroke(painter, {{0, 0}, {1, 1}, {0, 2}});
    painter.RunOneClickAction(MMPainter::DrawMode::MirrorVertical);
    EXPECT_TRUE(painter.CellAt(0, 4)->IsWalkable());
    EXPECT_TRUE(painter.CellAt(1, 3)->IsWalkable());
    EXPECT_TRUE(painter.CellAt(0, 2)->IsWalkable());  // The middle column of an odd width stays.
    EXPECT_EQ(Walkable(painter), 5);
    painter.RunOneClickAction(MMPainter::DrawMode::MirrorHorizontal);
    EXPECT_TRUE(painter.CellAt(3, 0)->IsWalkable());
    EXPECT_TRUE(painter.CellAt(2, 1)->IsWalkable());
    EXPECT_EQ(Walkable(painter), 10);
}

TEST_F(MMPainterTest, FlippingASquareTwiceGivesItsCellsAndLinksBack) {
    MMPainter& painter = MakePainter(3, 3);
    MMTriangle* lower = painter.CellAt(2, 1);  // Square (1, 1) rises: RightUp below, LeftDown above.
    MMTriangle* upper = painter.CellAt(3, 1);
    MMTriangle* below = painter.CellAt(1, 1);
    MMTriangle* above = painter.CellAt(4, 1);
    const std::string before = painter.Fingerprint();
    painter.SetDrawMode(MMPainter::DrawMode::FlipCell, false);
    Stroke(painter, {{3, 1}});  // Pressing the left-hand cell flips its square too.
    // The two cells trade places within the square, so lower now borders the square above and
    // upper the one below. The neighbours' links back must change as well, or a walk would differ
    // by direction.
    EXPECT_EQ(lower->Link(Side::Top), above);
    EXPECT_EQ(lower->Link(Side::Bottom), upper);
    EXPECT_EQ(upper->Link(Side::Bottom), below);
    EXPECT_EQ(below->Link(Side::Top), upper);
    EXPECT_EQ(above->Link(Side::Bottom), lower);
    // The flip is drawn by mirroring the cell through a negative y scale.
    EXPECT_LT(lower->GetTransform()->LocalScale().y, 0.f);
    EXPECT_FLOAT_EQ(lower->GetTransform()->Position().y, upper->GetTransform()->Position().y);
    const std::string flipped = painter.Fingerprint();
    Stroke(painter, {{2, 1}});
    EXPECT_EQ(painter.Fingerprint(), before);
    // A flip is its own reverse, so undoing the second one leads to the flipped square and undoing
    // the first to the start.
    painter.Undo();
    EXPECT_EQ(painter.Fingerprint(), flipped);
    painter.Undo();
    EXPECT_EQ(painter.Fingerprint(), before);
}

TEST_F(MMPainterTest, TheHelpHasALineForEachKey) {
    const std::string help = MakePainter(2, 2).HelpText();
    EXPECT_EQ(std::ranges::count(help, '\n'), 14);
    EXPECT_TRUE(help.starts_with("F = Fill\nD = Paint\n"));
    EXPECT_NE(help.find("\nN + LeftAlt = Save\nL = Load\n"), std::string::npos);
}

TEST_F(MMPainterTest, ASavedPaintingLoadsBackWholeAndABadOneIsRefused) {
    MMPainter& painter = MakePainter(4, 3);
    Stroke(painter, {{0, 0}, {2, 1}, {5, 3}});
    // A flipped square is part of the painting, so that the file has to carry the diagonals as
    // well as the walkable cells.
    painter.SetDrawMode(MMPainter::DrawMode::FlipCell, false);
    Stroke(painter, {{2, 2}});
    const std::string saved = painter.Fingerprint();
    painter.SaveLevel();
    ASSERT_TRUE(std::filesystem::exists(MMPainter::SaveFile()));

    painter.SetDrawMode(MMPainter::DrawMode::Fill, false);
    Stroke(painter, {{1, 0}});
    painter.LoadLevel();
    StepFrames();
    EXPECT_EQ(painter.Fingerprint(), saved);
    // Loading clears the undo history, whose entries belong to the painting that was replaced.
    EXPECT_EQ(painter.UndoCount(), 0u);
    EXPECT_EQ(painter.CellsInOrder().size(), 24u);
    // 4 * 3 squares of two triangles make 24. A higher count would mean that the old cells were
    // left beside the new ones.
    EXPECT_EQ(World::FindAll<MMTriangle>().size(), 24u);

    // A file that is not this grid's, or not a level file at all, leaves the painting.
    Stroke(painter, {{1, 1}});
    const std::string painted = painter.Fingerprint();
    for (const char* text : {"{\"0\": {\"name\": \"x\"}}", "not json", "{}"}) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is loaded.
        std::ofstream(MMPainter::SaveFile()) << text;
        painter.LoadLevel();
        StepFrames();
        EXPECT_EQ(painter.Fingerprint(), painted) << text;
        EXPECT_EQ(World::FindAll<MMTriangle>().size(), 24u) << text;
    }
}

// The number is one above the highest found in the folder or handed out before, whichever is
// greater. Colliders and screenshots share one count, so a screenshot numbered 9 leads to 10.
TEST_F(MMPainterTest, EverySaveTakesANumberOfItsOwn) {
    MakePainter(2, 2);
    auto* saver = Spawn<MMSaver>("Saver");
    // WriteText gives back something that tests as false on success.
    ASSERT_FALSE(ToolFiles::WriteText(ToolFiles::WorkFolder() / "Collider_3.json", "{}"));
    EXPECT_EQ(saver->NextNumber(), 4);
    EXPECT_EQ(saver->NextNumber(), 5);  // The first save's files are not there yet.
    ASSERT_FALSE(ToolFiles::WriteText(ToolFiles::WorkFolder() / "LevelScreenshot_9.png", ""));
    EXPECT_EQ(saver->NextNumber(), 10);
}

}  // namespace
}  // namespace game
