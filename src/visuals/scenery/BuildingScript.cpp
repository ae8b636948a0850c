/*
 * Fades a building's sprite and shows outlines and shadows of its footprint, for two causes: a
 * path being drawn, polled in OnUpdate, and a bee behind it, reported by the trigger. OnStart
 * builds the footprint hidden, and later changes just set alphas. `isTransparent` keeps a change
 * from being started again in each frame, and `beeIsBehind` keeps OnUpdate from restoring the
 * building while a bee is still behind it.
 */
#include "visuals/scenery/BuildingScript.h"

#include "core/constants/Tags.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"

namespace game {
namespace {

constexpr float kSeeThroughAlpha = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShadowAlpha = 0.7f;

bool IsPathBeingDrawn() {
    return GameControl::Instance() && GameControl::Instance()->IsDrawing();
}

bool IsBee(const Collider& collider) {
    return collider.GetObject()->Tag() == Tags::BLUE || collider.GetObject()->Tag() == Tags::RED;
}

}  // namespace

REGISTER_COMPONENT(BuildingScript, LevelSerializable);

void BuildingScript::Describe(Fields<BuildingScript>& fields) {
    fields.Add("ShouldOutlineCollider", &BuildingScript::ShouldOutlineCollider)
        .Add("_turnTransparent", &BuildingScript::_turnTransparent)
        .Add("_ignoreSortOrderWhenFading", &BuildingScript::_ignoreSortOrderWhenFading);
}

void BuildingScript::ChangeToTransparent() {
    isTransparent = true;
    const bool drawing = IsPathBeingDrawn();
    // Jumps a running fade to its end, so that two tweens do not pull at the same alpha.
    if (_spriteRenderer) Tweens::Complete(_spriteRenderer);
    // While a path is drawn, a building with `_turnTransparent` off stays solid but still shows
    // its footprint; a fade for a bee alone leaves the footprint hidden.
    if (!drawing || _turnTransparent) Tweens::Fade(_spriteRenderer, kSeeThroughAlpha, kFadeSeconds);
    if (!drawing) return;
    SetOutlineAlpha(1.f);
    SetShadowRenderers(kShadowAlpha);
}

void BuildingScript::ChangeToNormal() {
    isTransparent = false;
    if (!_spriteRenderer) return;
    // Must come before the alpha is set, or a fade still running would pull it down again.
    Tweens::Complete(_spriteRenderer);
    _spriteRenderer->SetAlpha(1.f);
    SetOutlineAlpha(0.f);
    SetShadowRenderers(0.f);
}

void BuildingScript::SetShadowRenderers(float alpha) {
    for (const MeshRenderer* shadow : _shadowObjectRenderer) {
        if (!shadow) continue;
        Material& material = *shadow->SharedMaterial();
        material.SetColor(material.GetColor().WithAlpha(alpha));
    }
}

void BuildingScript::OnStart() {
    _spriteRenderer = Get<SpriteRenderer>();
    if (!ShouldOutlineCollider) return;
    MarkFootprint();
    SetShadowRenderers(0.f);
}

void BuildingScript::OnUpdate() {
    if (IsPathBeingDrawn()) {
        if (!isTransparent) ChangeToTransparent();
    } else if (isTransparent && !beeIsBehind) {
        ChangeToNormal();
    }
}

void BuildingScript::OnTriggerEnter(Collider& other) {
    if (!_turnTransparent || !IsBee(other)) return;
    if (!_ignoreSortOrderWhenFading) {
        const Object* body = other.GetObject()->FindChild("Sprite");
        const SpriteRenderer* bee = body ? body->Get<SpriteRenderer>() : nullptr;
        // A lower order is drawn further back: a bee at -300 counts as behind a building at -200,
        // while one with an equal order does not.
        if (!bee || !_spriteRenderer || bee->SortingOrder() >= _spriteRenderer->SortingOrder()) return;
    }
    beeIsBehind = true;
    if (!isTransparent) ChangeToTransparent();
}

void BuildingScript::OnTriggerExit(Collider& other) {
    if (!IsBee(other)) return;
    beeIsBehind = false;
    // If a path is still being drawn, the next OnUpdate makes the building transparent again.
    if (isTransparent) ChangeToNormal();
}

void BuildingScript::MarkFootprint() {
    for (const PolygonCollider* own : GetObject()->GetAll<PolygonCollider>()) {
        if (own->IsTrigger) continue;
        for (const auto& path : own->Paths()) {
            AddOutline(path, own->Offset, *GetTransform());
            AddShadow(path, nullptr);
        }
        // The first solid polygon supplies the whole footprint; further ones and the children are
        // not looked at.
        return;
    }

    const std::vector<Object*> children = GetObject()->Children();
    const auto footing = std::ranges::find_if(children, [](const Object* c) { return c->Get<PolygonCollider>(); });
    if (footing == children.end()) return;
    const Object* collision = GetObject()->FindChild("Collision");
    for (const PolygonCollider* collider : (*footing)->GetAll<PolygonCollider>()) {
        for (const auto& path : collider->Paths()) {
            // The outline is placed by the "Collision" child and left out without it; the shadow
            // is added either way.
            if (collision && collision->Get<PolygonCollider>()) {
                AddOutline(path, collider->Offset, *collision->GetTransform());
            }
            AddShadow(path, collider->GetTransform());
        }
    }
}

void BuildingScript::AddOutline(const PolygonCollider::Path& points, Vec2 offset, const Transform& space) {
    if (points.size() < 2) return;
    LineRenderer* line = lineRenderers.emplace_back(Object::Create("Line", GetObject())->Add<LineRenderer>());
    line->SetSharedMaterial(Material::Find("Materials/OutlineMat"));
    line->SetSortingOrder(1);
    line->SetWidth(0.2f);
    line->SetColor(Color::White().WithAlpha(0.f));
    // The offset is in local space like the points, so it is added before the change to world
    // space.
    for (const Vec2 point : points) line->Positions.push_back(space.ToWorld(point + offset));
    // Repeating the first point closes the loop: four corners give five positions.
    line->Positions.push_back(line->Positions.front());
}

void BuildingScript::AddShadow(const PolygonCollider::Path& points, const Transform* placedLike) {
    Object* shadow = Object::Create("Shadow", GetObject());
    // The shadow and the collider's object are both children of the building, so local values can
    // be copied as they are. Null, for the building's own polygon, leaves the shadow's transform
    // at its defaults.
    if (placedLike) {
        shadow->GetTransform()->SetLocalPosition(placedLike->LocalPosition());
        shadow->GetTransform()->SetLocalScale(placedLike->LocalScale());
    }
    shadow->Add<PolygonCollider>()->SetPaths({points});
    MeshRenderer* renderer = _shadowObjectRenderer.emplace_back(shadow->Add<MeshRenderer>());
    renderer->Shape = Mesh::FromPolygon(points);
    renderer->SetSharedMaterial(Material::Load("Materials/ShadowMaterial"));
}

void BuildingScript::SetOutlineAlpha(float alpha) {
    for (LineRenderer* line : lineRenderers) {
        if (line) line->SetColor(Color::White().WithAlpha(alpha));
    }
}

}  // namespace game
