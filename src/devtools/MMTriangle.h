/// One right-triangle cell of the map painter's grid: walkable or not, in a colour, linked to its four neighbours.
/// Cells are level objects, so that a painting is saved and loaded as a level file whose links are ids.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Handlers.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class MMTriangle : public LevelSerializable, public PointerHandler, public DragHandler {
public:
    /// Which half of its square the cell is: LeftDown is the upper-left half, RightUp the lower-right one.
    enum class TriangleType { LeftDown, RightUp, LeftUp, RightDown };
    enum class TriangleState { Unwalkable, Walkable };
    /// The neighbour links, in the order an undo record keeps them.
    enum class Side { Top, Bottom, Left, Right };

    static void Describe(Fields<MMTriangle>& fields);
    MMTriangle() : LevelSerializable(ObjectType::Misc) {}

    /// The three corners of a cell of this type in a w × h square whose lower left corner is the origin.
    static std::array<Vec2, 3> Corners(TriangleType type, Vec2 cellSize);

    /// Gives a new cell its place, colours and shape.
    void Setup(TriangleType type, int row, int col, Color hover, Color walkable, Color unwalkable);
    /// Gives the cell its mesh and collider from its type, as a cell read from a file needs.
    void InitializeTriangle();
    void BeginPlay() override;

    int Row() const { return _row; }
    int Col() const { return _col; }
    TriangleType FixedTriangleType() const { return _triangleType; }
    Color CurrentColour() const { return _currentColour; }
    TriangleState CurrentState() const { return _currentState; }
    bool IsWalkable() const { return _currentState == TriangleState::Walkable; }
    /// What the cell shows at this moment, which differs from its colour while it is hovered.
    Color CurrentRendererColour() const;

    void SetColour(Color colour);
    void SetState(TriangleState state);
    void SetWalkable() { SetState(TriangleState::Walkable); }
    void SetUnwalkable() { SetState(TriangleState::Unwalkable); }
    Color GetStateColour() const { return IsWalkable() ? _walkableColour : _unwalkableColour; }
    void CopyFrom(const MMTriangle& source);
    /// Shown or hidden, as the saver needs for its pictures.
    void SetVisible(bool visible);
    void SetEdgeVisible(bool visible);

    MMTriangle* Link(Side side) const;
    void SetLink(Side side, MMTriangle* cell);

    void SetHoverStart();
    void SetHoverStop();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<MMTriangle> Left, Right, Top, Bottom;

private:
    /// 0 for the primary button, 1 for the secondary, none for the others.
    static std::optional<int> ModifierOf(MouseButton button);
    void HandleClick(MouseButton button);
    MeshRenderer* Renderer();

    Color _hoverColour = Color::White();
    Color _walkableColour = Color::White();
    Color _unwalkableColour = Color::Black();
    Color _currentColour = Color::Black();
    TriangleType _triangleType = TriangleType::RightUp;
    TriangleState _currentState = TriangleState::Unwalkable;
    int _row = 0, _col = 0;

    Color _previousColour = Color::Black();
    bool _hovered = false;
};

}  // namespace game
