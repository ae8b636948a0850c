#include "devtools/DrawAction.h"

#include "devtools/MMPainter.h"

namespace game {
namespace {
constexpr size_t kSides = 4;
}  // namespace

void ModifiedCells::AddCell(GridPoint point, const MMTriangle& cell) {
    if (!_encounteredPoints.insert(point).second) return;
    _points.push_back(point);
    _previousState.push_back(cell.CurrentState());
    _previousColours.push_back(cell.CurrentColour());
    _previousTriangleLinks.push_back({Ref(cell.Top), Ref(cell.Bottom), Ref(cell.Left), Ref(cell.Right)});
    const Transform* transform = cell.GetTransform();
    _previousTransform.push_back({transform->Position(), transform->LocalScale(), transform->Rotation()});
}

void ModifiedCells::Restore(MMPainter& painter) const {
    for (size_t i = 0; i < _points.size(); ++i) {
        MMTriangle* cell = painter.CellAt(_points[i].row, _points[i].col);
        if (!cell) continue;
        for (size_t side = 0; side < kSides; ++side) {
            cell->SetLink(static_cast<MMTriangle::Side>(side), _previousTriangleLinks[i][side]);
        }
        Transform* transform = cell->GetTransform();
        transform->SetPosition(_previousTransform[i].position);
        transform->SetRotation(_previousTransform[i].rotation);
        transform->SetLocalScale(_previousTransform[i].scale);
        cell->SetState(_previousState[i]);
        cell->SetColour(_previousColours[i]);
    }
}

void DrawAction::BeginActionChain() {
    if (!modifiedCells) modifiedCells = std::make_unique<ModifiedCells>(this);
}

void DrawAction::Undo(const ModifiedCells& undoCells, MMPainter& painter) {
    undoCells.Restore(painter);
}

void DrawAction::EndActionChain(MMPainter& painter) {
    std::unique_ptr<ModifiedCells> chain = std::move(modifiedCells);
    if (chain && !chain->IsEmpty()) painter.AddToUndoStack(std::move(chain));
}

void DrawAction::Record(const MMTriangle& cell) {
    if (modifiedCells) modifiedCells->AddCell({cell.Row(), cell.Col()}, cell);
}

void DrawAction::ApplyButton(MMTriangle& cell, int modifier) {
    if (modifier == 0) cell.SetWalkable();
    if (modifier == 1) cell.SetUnwalkable();
}

}  // namespace game
