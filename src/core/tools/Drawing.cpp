/*
 * Draws a mark as a short-lived line object on the layer SortingLayers::OVERUI; depth is dropped,
 * as only x and y are used.
 */
#include "core/tools/Drawing.h"

#include "core/constants/SortingLayers.h"
#include "engine/render/LineRenderer.h"

namespace game::Drawing {
namespace {

constexpr float kThinLine = 0.05f;  // World units.

void ShowStroke(Vec2 from, Vec2 to, float width) {
    auto* line = Object::Create("Gizmo")->Add<LineRenderer>();
    line->Positions = {from, to};
    line->RoundCaps = false;
    line->SetWidth(width);
    line->SetSortingLayer(SortingLayers::OVERUI);
    line->GetObject()->Destroy();
}

}  // namespace

void DrawLine(Vec3 p1, Vec3 p2, float width) {
    if (width > 0.f && width <= 1.f) return ShowStroke(Vec2(p1), Vec2(p2), kThinLine);
    const Vec2 centre((p1 + p2) / 2.f);
    // A horizontal stroke as long as it is thick makes the square: a width of 3 runs from 1.5 left
    // to 1.5 right of the centre.
    const Vec2 halfSide(width / 2.f, 0.f);
    ShowStroke(centre - halfSide, centre + halfSide, std::abs(width));
}

}  // namespace game::Drawing
