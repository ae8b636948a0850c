/// The ten drawing modes of the map painter, each called with the cell under the pointer and the mouse button.
#pragma once

#include "devtools/DrawAction.h"

namespace game {

/// The cell under the pointer takes the button: walkable with the primary, unwalkable with the secondary.
class PaintAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// Seven triangle rows of eleven cells, starting three square columns left of the pointer.
class BlockAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
    int halfWidth = 3, halfHeight = 3;
};

/// Every unwalkable cell joined to the one under the pointer becomes walkable. The button does not matter.
class FillAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// One click: the cell just below every colour boundary, except below unpainted ground, turns yellow.
class ExtendBelowAction final : public DrawAction {
public:
    static constexpr Color _extendedColour = Color::FromBytes(255, 235, 4);
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// A column of seven triangle rows.
class VerticalAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
    int halfHeight = 3;
};

/// Twelve cells along the Right links, six squares of one square row.
class HorizontalAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
    int halfWidth = 3;
};

/// A walkable cell takes the colour picker's colour, or its walkable colour back with the secondary button.
class ColourAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// One click: the left half is copied onto the right half, mirrored.
class MirrorVerticalAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// One click: the bottom half is copied onto the top half, mirrored.
class MirrorHorizontalAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

/// Turns the diagonal of the square under the pointer, relinking its cells to their neighbours above and below.
class FlipCellAction final : public DrawAction {
public:
    void Activate(MMPainter& painter, int row, int col, int modifier) override;
};

}  // namespace game
