/// One drop of the paint that pours along a drawn path.
#pragma once

#include "core/Prelude.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ColourParticle : public Component {
public:
    /// Grows from nothing to its template's size.
    void Initialize();
    /// Vanishes at once.
    void Stop();
    /// Moves it by twice `force`.
    void AddForce(Vec2 force) { GetTransform()->Translate(2.f * force); }
    void SetColour(Color colour);

    engine::RigidBody* RigidBody() const { return _rigidBody; }
    Vec3 OriginalScale() const { return _originalScale; }

private:
    void OnCreate() override;

    Ref<SpriteRenderer> _renderer;
    Ref<engine::RigidBody> _rigidBody;
    Vec3 _originalScale{1.f};
};

}  // namespace game
