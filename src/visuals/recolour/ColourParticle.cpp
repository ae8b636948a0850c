/*
 * Grows, hides and tints one drop through its transform and sprite. `OnCreate` has to store the
 * full scale before `Initialize` runs, since that is the size it grows to.
 */
#include "visuals/recolour/ColourParticle.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(ColourParticle);

void ColourParticle::Initialize() {
    constexpr float kGrowSeconds = 0.3f;
    // Kills a tween still at work on the scale and makes the growth start from zero.
    Stop();
    Tweens::Scale(GetTransform(), _originalScale, kGrowSeconds);
}

void ColourParticle::Stop() {
    Tweens::Kill(GetTransform());
    GetTransform()->SetLocalScale(Vec3(0.f));
}

void ColourParticle::SetColour(Color colour) {
    if (_renderer) _renderer->SetColor(colour);
}

void ColourParticle::OnCreate() {
    _renderer = GetObject()->GetInChildren<SpriteRenderer>();
    _rigidBody = Get<engine::RigidBody>();
    _originalScale = GetTransform()->LocalScale();
}

}  // namespace game
