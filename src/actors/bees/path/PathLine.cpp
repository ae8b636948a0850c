/*
 * Holds the drawn points and copies each change to them into the line renderer when there is one,
 * dropping the depth. A renderer has to be attached before the points are set if it is to show
 * them, because attaching copies none over.
 */
#include "actors/bees/path/PathLine.h"

#include "core/constants/SortingLayers.h"
#include "engine/render/LineRenderer.h"

namespace game {
namespace {

constexpr float kRepeatsPerUnit = 0.4f;

}  // namespace

void PathLine::Attach(LineRenderer* renderer) {
    _renderer = renderer;
    if (!_renderer) return;
    _renderer->SetSortingLayer(SortingLayers::FOREGROUND);
    _renderer->SetSortingOrder(0);
}

void PathLine::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    if (_renderer) _renderer->Positions.assign(_points.begin(), _points.end());
}

void PathLine::Add(Vec3 point) {
    _points.push_back(point);
    if (_renderer) _renderer->Positions.emplace_back(point);  // The line lies flat: its depth is dropped.
}

void PathLine::Scroll(float repeats) {
    if (!_renderer) return;
    Material& material = *_renderer->OwnMaterial();
    material.MainTextureScale = {kRepeatsPerUnit, 1.f};
    // The remainder keeps the offset between -1 and 1, where a float stays precise; whole repeats
    // look alike, so -0.9 less 0.3 can become -0.2 unseen.
    material.MainTextureOffset = {std::fmod(material.MainTextureOffset.x - repeats, 1.f), 0.f};
}

void PathLine::SetSortingOrder(int order) {
    if (_renderer) _renderer->SetSortingOrder(order);
}

bool PathLine::IsVisible() const {
    return _renderer && _renderer->GetObject()->IsActive();
}

void PathLine::SetVisible(bool visible) {
    if (_renderer) _renderer->GetObject()->SetActive(visible);
}

}  // namespace game
