/*
 * Moves objects without end, in three ways. One turns its object a little each frame, one hands a
 * looping sequence to the tween system at start, and one, written wholly in its header, records
 * its position at start and writes it back each frame.
 */
#include "visuals/ornaments/Movers.h"

#include "core/constants/SortingLayers.h"
#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(Rotate);

void Rotate::Describe(Fields<Rotate>& fields) {
    fields.Add("speed", &Rotate::speed).Add("axis", &Rotate::axis);
}

void Rotate::OnStart() {
    if (MeshRenderer* mesh = Get<MeshRenderer>()) mesh->SetSortingLayer(SortingLayers::FOREGROUND);
    if (Normalized(axis) != Vec3(0.f)) return;
    axis = Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
}

void Rotate::OnUpdate() {
    // At 30 degrees a second, a frame of 0.02 seconds turns it by 0.6 degrees.
    const Quat turn = glm::angleAxis(glm::radians(speed * Time::Delta()), Normalized(axis));
    // Multiplying on the right turns about the object's own axis, and normalizing keeps rounding
    // errors from building up over many frames.
    GetTransform()->SetLocalRotation(glm::normalize(GetTransform()->LocalRotation() * turn));
}

REGISTER_COMPONENT(UpAndDowner);

void UpAndDowner::Describe(Fields<UpAndDowner>& fields) {
    fields.Add("_maxOffset", &UpAndDowner::_maxOffset);
}

void UpAndDowner::OnStart() {
    const Vec3 rest = GetTransform()->Position();
    Log::Info("HP({:.1f}, {:.1f}, {:.1f})", rest.x, rest.y + _maxOffset, rest.z);
    // Drawn once and used for both moves, so rise and fall take equally long in every round.
    const float seconds = 1.f + Random::Value();
    Tweens::Sequence(this)
        .Append(Tweens::MoveY(GetTransform(), rest.y + _maxOffset, seconds).SetEase(Ease::InOutSine))
        .Append(Tweens::MoveY(GetTransform(), rest.y, seconds).SetEase(Ease::InOutSine))
        .AppendInterval(Random::Range(0.f, 0.4f))
        .SetLoops(kForever);
}

REGISTER_COMPONENT(RemainPosScript);

}  // namespace game
