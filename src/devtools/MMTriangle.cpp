/*
 * Gives a grid cell its triangle, keeps its state and colour, and passes pointer input to the
 * painter. The cell does not paint itself: a press, a drag or an entry with a button held asks the
 * painter to act on its row and column, and the release ends the action. Hovering changes only the
 * material, so _currentColour stays the painted colour throughout. The mesh, collider and edge are
 * rebuilt from the described fields whenever play begins.
 */
#include "devtools/MMTriangle.h"

#include "devtools/MMPainter.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr float kEdgeWidth = 0.1f;  ///< World units.
constexpr Color kEdgeColour{1.f, 1.f, 1.f, 0.09f};

}  // namespace

REGISTER_COMPONENT(MMTriangle, LevelSerializable);

// _previousColour and _hovered are left out: they matter only while the pointer is over the cell.
void MMTriangle::Describe(Fields<MMTriangle>& fields) {
    fields.Add("_hoverColour", &MMTriangle::_hoverColour)
        .Add("_walkableColour", &MMTriangle::_walkableColour)
        .Add("_unwalkableColour", &MMTriangle::_unwalkableColour)
        .Add("_currentColour", &MMTriangle::_currentColour)
        .Add("_triangleType", &MMTriangle::_triangleType)
        .Add("_currentState", &MMTriangle::_currentState)
        .Add("_row", &MMTriangle::_row)
        .Add("_col", &MMTriangle::_col)
        .Add("Left", &MMTriangle::Left)
        .Add("Right", &MMTriangle::Right)
        .Add("Top", &MMTriangle::Top)
        .Add("Bottom", &MMTriangle::Bottom);
}

// All four orders run clockwise with y upwards, so the mesh indices 0, 1, 2 wind the same way for
// every type. In a 2 by 1 square, RightUp gives (0,0), (2,1), (2,0). A value outside the enum
// gives three corners at the origin.
std::array<Vec2, 3> MMTriangle::Corners(TriangleType type, Vec2 cellSize) {
    const float w = cellSize.x, h = cellSize.y;
    switch (type) {
        case TriangleType::RightUp: return {Vec2(0.f, 0.f), Vec2(w, h), Vec2(w, 0.f)};
        case TriangleType::LeftUp: return {Vec2(0.f, 0.f), Vec2(0.f, h), Vec2(w, 0.f)};
        case TriangleType::RightDown: return {Vec2(0.f, h), Vec2(w, h), Vec2(w, 0.f)};
        case TriangleType::LeftDown: return {Vec2(0.f, 0.f), Vec2(0.f, h), Vec2(w, h)};
    }
    return {};
}

void MMTriangle::Setup(TriangleType type, int row, int col, Color hover, Color walkable, Color unwalkable) {
    _triangleType = type;
    _row = row;
    _col = col;
    _hoverColour = hover;
    _walkableColour = walkable;
    _unwalkableColour = unwalkable;
    // Needs the type set above, and must come before SetState, which colours the renderer made
    // here.
    InitializeTriangle();
    SetState(TriangleState::Unwalkable);
}

// May run more than once on a cell, as after Setup and again in BeginPlay: GetOrAdd reuses the
// components. Without a painter the square is 1 by 1.
void MMTriangle::InitializeTriangle() {
    const auto painter = MMPainter::Instance();
    const Vec2 cellSize = painter ? painter->CellSize() : Vec2(1.f);
    const std::array<Vec2, 3> corners = Corners(_triangleType, cellSize);
    MeshRenderer* renderer = GetObject()->GetOrAdd<MeshRenderer>();
    renderer->Shape = {.vertices = {corners.begin(), corners.end()}, .triangles = {0, 1, 2}};
    if (painter && painter->DefaultMaterial()) renderer->SetSharedMaterial(painter->DefaultMaterial());
    // After the shared material, which would otherwise replace the coloured one. The stored colour
    // is used, not the state's, so a cell keeps the colour it was saved with.
    renderer->OwnMaterial()->SetColor(_currentColour);
    GetObject()->GetOrAdd<PolygonCollider>()->SetPaths({{corners.begin(), corners.end()}});
    // A faint edge round each cell, so that the designer sees the triangles; the saver hides it from its pictures.
    auto* edge = GetObject()->GetOrAdd<LineRenderer>();
    edge->UseWorldSpace = false;
    edge->Positions = {corners[0], corners[1], corners[2], corners[0]};
    edge->SetWidth(kEdgeWidth);
    edge->SetColor(kEdgeColour);
    edge->RoundCaps = false;
    edge->SetSortingOrder(1);
    _previousColour = _currentColour;
}

void MMTriangle::BeginPlay() {
    LevelSerializable::BeginPlay();
    InitializeTriangle();
}

MeshRenderer* MMTriangle::Renderer() {
    return Get<MeshRenderer>();
}

Color MMTriangle::CurrentRendererColour() const {
    const MeshRenderer* renderer = Get<MeshRenderer>();
    return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->GetColor() : _currentColour;
}

void MMTriangle::SetColour(Color colour) {
    if (MeshRenderer* renderer = Renderer()) renderer->OwnMaterial()->SetColor(colour);
    _currentColour = colour;
    // Overwritten too, so that a cell painted while hovered returns to its new colour when the
    // pointer leaves, not to the old one.
    _previousColour = colour;
}

void MMTriangle::SetState(TriangleState state) {
    // Anything but Walkable becomes Unwalkable. The state is set first because GetStateColour
    // reads it.
    _currentState = state == TriangleState::Walkable ? TriangleState::Walkable : TriangleState::Unwalkable;
    SetColour(GetStateColour());
}

void MMTriangle::CopyFrom(const MMTriangle& source) {
    // SetState would put the state's colour in place of the source's own. Place, type and links
    // stay as they are.
    SetColour(source._currentColour);
    _currentState = source._currentState;
}

void MMTriangle::SetVisible(bool visible) {
    // Only the fill; the edge has its own switch and the collider stays.
    if (MeshRenderer* renderer = Renderer()) renderer->SetEnabled(visible);
}

void MMTriangle::SetEdgeVisible(bool visible) {
    if (auto* edge = Get<LineRenderer>()) edge->SetEnabled(visible);
}

MMTriangle* MMTriangle::Link(Side side) const {
    const Ref<MMTriangle>& link = side == Side::Top      ? Top
                                  : side == Side::Bottom ? Bottom
                                  : side == Side::Left   ? Left
                                                         : Right;
    return link ? &*link : nullptr;
}

// Sets one direction only: the neighbour's link back needs its own call. Null clears the link.
void MMTriangle::SetLink(Side side, MMTriangle* cell) {
    Ref<MMTriangle>& link = side == Side::Top ? Top : side == Side::Bottom ? Bottom : side == Side::Left ? Left : Right;
    link = cell;
}

void MMTriangle::SetHoverStart() {
    _previousColour = _currentColour;
    _hovered = true;
    // Written to the material directly, since SetColour would make the hover colour the cell's
    // own.
    if (MeshRenderer* renderer = Renderer()) renderer->OwnMaterial()->SetColor(_hoverColour);
}

void MMTriangle::SetHoverStop() {
    _hovered = false;
    SetColour(_previousColour);
}

std::optional<int> MMTriangle::ModifierOf(MouseButton button) {
    if (button == MouseButton::Left) return 0;
    if (button == MouseButton::Right) return 1;
    return std::nullopt;
}

void MMTriangle::HandleClick(MouseButton button) {
    const auto painter = MMPainter::Instance();
    // The optional is tested for having a value, so the left button's 0 passes; other buttons do
    // nothing.
    if (const std::optional<int> modifier = ModifierOf(button); painter && modifier) {
        painter->PerformAction(_row, _col, *modifier, true);
    }
}

void MMTriangle::OnPointerDown(const PointerEvent& event) {
    HandleClick(event.button);
}

void MMTriangle::OnDrag(const PointerEvent& event) {
    HandleClick(event.button);
}

void MMTriangle::OnPointerEnter(const PointerEvent&) {
    const bool touching = !Input::Touches().empty();
    // Entering with a button held carries a stroke on from cell to cell. A touch counts as the
    // left button, and left wins when both are held. No hover starts then, so the exit has nothing
    // to undo.
    if (Input::MouseHeld(MouseButton::Left) || touching) return HandleClick(MouseButton::Left);
    if (Input::MouseHeld(MouseButton::Right)) return HandleClick(MouseButton::Right);
    SetHoverStart();
}

void MMTriangle::OnPointerExit(const PointerEvent&) {
    if (_hovered) SetHoverStop();
}

void MMTriangle::OnPointerUp(const PointerEvent&) {
    if (MMPainter* painter = MMPainter::Instance()) painter->EndAction();
}

}  // namespace game
