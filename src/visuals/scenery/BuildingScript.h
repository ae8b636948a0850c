/// A building that turns see-through for a bee behind it, and shows its footprint while a path is drawn.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "level/objects/LevelSerializable.h"

namespace game {

/// Its trigger covers what it hides. Its footprint is its own solid polygon, or else that of its child "Collision".
class BuildingScript : public LevelSerializable {
public:
    BuildingScript() : LevelSerializable(ObjectType::Obstacle) {}
    static void Describe(Fields<BuildingScript>& fields);

    void ChangeToTransparent();
    void ChangeToNormal();
    /// All buildings share one shadow material.
    void SetShadowRenderers(float alpha);

    bool ShouldOutlineCollider = true;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void MarkFootprint();
    void AddOutline(const PolygonCollider::Path& points, Vec2 offset, const Transform& space);
    void AddShadow(const PolygonCollider::Path& points, const Transform* placedLike);
    void SetOutlineAlpha(float alpha);

    bool _turnTransparent = true;
    bool _ignoreSortOrderWhenFading = false;  ///< Fades for a bee in front of it too.

    Ref<SpriteRenderer> _spriteRenderer;
    bool isTransparent = false;
    bool beeIsBehind = false;
    std::vector<Ref<MeshRenderer>> _shadowObjectRenderer;
    std::vector<Ref<LineRenderer>> lineRenderers;
};

}  // namespace game
