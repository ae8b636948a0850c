/// The base of the map painter's drawing modes, and the undo record of one action chain: every cell that a press,
/// drag and release touched, as it was before.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "devtools/MMTriangle.h"

namespace game {

class MMPainter;
class DrawAction;

/// A triangle position: its triangle row (from the bottom) and its square column.
struct GridPoint {
    int row = 0, col = 0;
    bool operator==(const GridPoint&) const = default;
};

struct GridPointHash {
    size_t operator()(GridPoint point) const {
        return static_cast<size_t>(point.col) + static_cast<size_t>(point.row) * 10000;
    }
};

class ModifiedCells {
public:
    explicit ModifiedCells(DrawAction* parent) : _parentAction(parent) {}

    /// Records the cell as it is now, unless this chain has recorded its position already.
    void AddCell(GridPoint point, const MMTriangle& cell);
    /// Puts every recorded cell back as it was, in recording order.
    void Restore(MMPainter& painter) const;

    bool IsEmpty() const { return _points.empty(); }
    size_t Count() const { return _points.size(); }
    DrawAction* ParentAction() const { return _parentAction; }

private:
    struct Place {
        Vec3 position{0.f}, scale{1.f};
        Quat rotation = kNoRotation;
    };

    std::vector<GridPoint> _points;
    std::unordered_set<GridPoint, GridPointHash> _encounteredPoints;
    std::vector<MMTriangle::TriangleState> _previousState;
    std::vector<Color> _previousColours;
    std::vector<std::array<Ref<MMTriangle>, 4>> _previousTriangleLinks;  ///< By `MMTriangle::Side`.
    std::vector<Place> _previousTransform;
    DrawAction* _parentAction;
};

class DrawAction {
public:
    virtual ~DrawAction() = default;

    /// Opens a chain unless one is open.
    virtual void BeginActionChain();
    /// The cell at (row, col) was pressed or dragged over; modifier 0 is the primary button, 1 the secondary.
    virtual void Activate(MMPainter& painter, int row, int col, int modifier) = 0;
    virtual void Undo(const ModifiedCells& undoCells, MMPainter& painter);
    /// Hands a chain that changed anything to the painter's undo stack, and closes it.
    virtual void EndActionChain(MMPainter& painter);

    bool IsChainOpen() const { return modifiedCells != nullptr; }

protected:
    /// Records into the open chain, if there is one.
    void Record(const MMTriangle& cell);
    /// Modifier 0 paints walkable, 1 unwalkable; any other leaves the cell.
    static void ApplyButton(MMTriangle& cell, int modifier);

    std::unique_ptr<ModifiedCells> modifiedCells;
};

}  // namespace game
