#include "devtools/DrawActions.h"

#include "devtools/MMPainter.h"

namespace game {
namespace {

/// Sums the squares of the four channels' differences, as the painter compares colours everywhere.
bool SameColour(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

}  // namespace

void PaintAction::Activate(MMPainter& painter, int row, int col, int modifier) {
    MMTriangle* cell = painter.CellAt(row, col);
    if (!cell) return;
    Record(*cell);
    ApplyButton(*cell, modifier);
}

void VerticalAction::Activate(MMPainter& painter, int row, int col, int modifier) {
    if (!painter.IsInGrid(row, col)) return;
    for (int i = std::max(0, row - halfHeight); i <= std::min(painter.TriangleRows() - 1, row + halfHeight); ++i) {
        MMTriangle* cell = painter.CellAt(i, col);
        Record(*cell);
        ApplyButton(*cell, modifier);
    }
}

void HorizontalAction::Activate(MMPainter& painter, int row, int col, int modifier) {
    MMTriangle* cell = painter.CellAt(row, std::max(0, col - halfWidth));
    for (int step = 0; step < 4 * halfWidth && cell; ++step, cell = cell->Link(MMTriangle::Side::Right)) {
        Record(*cell);
        ApplyButton(*cell, modifier);
    }
}

void BlockAction::Activate(MMPainter& painter, int row, int col, int modifier) {
    if (!painter.IsInGrid(row, col)) return;
    for (int i = std::max(0, row - halfHeight); i <= std::min(painter.TriangleRows() - 1, row + halfHeight); ++i) {
        const int start = std::max(0, col - halfWidth), end = std::min(painter.Columns(), col + 2 * halfWidth);
        MMTriangle* cell = painter.CellAt(i, start);
        bool tookExtra = false;
        for (int j = start; j <= end && cell;) {
            Record(*cell);
            ApplyButton(*cell, modifier);
            cell = cell->Link(MMTriangle::Side::Right);
            // The first time the counter reaches the end, one more cell is taken.
            if (j == end && !tookExtra) {
                tookExtra = true;
            } else {
                ++j;
            }
        }
    }
}

void FillAction::Activate(MMPainter& painter, int row, int col, int) {
    std::vector<MMTriangle*> stack;
    if (MMTriangle* start = painter.CellAt(row, col)) stack.push_back(start);
    while (!stack.empty()) {
        MMTriangle* cell = stack.back();
        stack.pop_back();
        if (cell->IsWalkable()) continue;
        Record(*cell);
        cell->SetWalkable();
        // Pushed in reverse, so that the neighbours are visited Left, Right, Top, Bottom, as a recursion would.
        for (MMTriangle::Side side :
             {MMTriangle::Side::Bottom, MMTriangle::Side::Top, MMTriangle::Side::Right, MMTriangle::Side::Left}) {
            if (MMTriangle* next = cell->Link(side)) stack.push_back(next);
        }
    }
}

void ColourAction::Activate(MMPainter& painter, int row, int col, int modifier) {
    MMTriangle* cell = painter.CellAt(row, col);
    if (!cell || !cell->IsWalkable()) return;
    Record(*cell);
    if (modifier == 0) cell->SetColour(painter.ColourPickerColour());
    if (modifier == 1) cell->SetColour(painter.WalkableColour());
}

void ExtendBelowAction::Activate(MMPainter& painter, int, int, int) {
    std::vector<MMTriangle*> rim;
    for (MMTriangle* top : painter.CellsInOrder()) {
        MMTriangle* below = top->Link(MMTriangle::Side::Bottom);
        if (!below || std::ranges::count(rim, below)) continue;
        if (!SameColour(top->CurrentColour(), below->CurrentColour()) &&
            !SameColour(top->CurrentColour(), painter.EmptyColour()) &&
            !SameColour(below->CurrentColour(), _extendedColour) && !below->IsWalkable()) {
            rim.push_back(below);
        }
    }
    BeginActionChain();
    for (MMTriangle* cell : rim) {
        Record(*cell);
        cell->SetColour(_extendedColour);
    }
    EndActionChain(painter);
}

void MirrorVerticalAction::Activate(MMPainter& painter, int, int, int) {
    BeginActionChain();
    const int width = painter.Columns();
    for (int i = 0; i < painter.TriangleRows(); ++i) {
        for (int j = 0; j < width / 2; ++j) {
            MMTriangle* target = painter.CellAt(i, width - 1 - j);
            Record(*target);
            target->CopyFrom(*painter.CellAt(i, j));
        }
    }
    EndActionChain(painter);
}

void MirrorHorizontalAction::Activate(MMPainter& painter, int, int, int) {
    BeginActionChain();
    const int rows = painter.TriangleRows();
    for (int i = 0; i < rows / 2; ++i) {
        for (int j = 0; j < painter.Columns(); ++j) {
            MMTriangle* target = painter.CellAt(rows - 1 - i, j);
            Record(*target);
            target->CopyFrom(*painter.CellAt(i, j));
        }
    }
    EndActionChain(painter);
}

void FlipCellAction::Activate(MMPainter& painter, int row, int col, int) {
    using Type = MMTriangle::TriangleType;
    MMTriangle* right = painter.CellAt(row, col);
    if (!right) return;
    const Type pressed = right->FixedTriangleType();
    if (pressed == Type::LeftDown || pressed == Type::LeftUp) right = right->Link(MMTriangle::Side::Right);
    MMTriangle* left = right ? right->Link(MMTriangle::Side::Left) : nullptr;
    if (!left) return;

    BeginActionChain();
    Record(*right);
    Record(*left);
    const bool flipped = right->GetTransform()->LocalScale().y < 0.f;
    // Rewired by how the square lies now, so that a second flip gives back the links it had before the first.
    const bool rises = (right->FixedTriangleType() == Type::RightUp) != flipped;
    MMTriangle* below = rises ? right->Link(MMTriangle::Side::Bottom) : left->Link(MMTriangle::Side::Bottom);
    MMTriangle* above = rises ? left->Link(MMTriangle::Side::Top) : right->Link(MMTriangle::Side::Top);
    if (below) Record(*below);
    if (above) Record(*above);
    MMTriangle* upper = rises ? right : left;  // After the flip.
    MMTriangle* lower = rises ? left : right;
    if (below) below->SetLink(MMTriangle::Side::Top, lower);
    if (above) above->SetLink(MMTriangle::Side::Bottom, upper);
    upper->SetLink(MMTriangle::Side::Top, above);
    upper->SetLink(MMTriangle::Side::Bottom, lower);
    lower->SetLink(MMTriangle::Side::Top, upper);
    lower->SetLink(MMTriangle::Side::Bottom, below);

    const float rise = flipped ? -painter.CellSize().y : painter.CellSize().y;
    for (MMTriangle* cell : {right, left}) {
        Transform* transform = cell->GetTransform();
        const Vec3 scale = transform->LocalScale();
        transform->SetLocalScale({scale.x, -scale.y, scale.z});
        transform->Translate({0.f, rise, 0.f});
    }
    EndActionChain(painter);
}

}  // namespace game
