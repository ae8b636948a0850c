/*
 * Shared ground for pickups that stand on a plinth. The collider doubles as the record of whether
 * the thing is still there: Take disables it, IsLying reads it, and Snapshot and ReturnTo carry it
 * along with the top's visibility. Derived classes decide when to take and where to keep the
 * state. OnCreate has to come first, since the other methods use the collider and sprite that it
 * finds.
 */
#include "actors/pickups/PlinthPickup.h"

#include "actors/ActorTools.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "story/dialogs/DialogCanvas.h"

namespace game {

REGISTER_COMPONENT(PlinthPickup, LevelSerializable);

void PlinthPickup::Describe(Fields<PlinthPickup>& fields) {
    fields.Add("_canShowDialog", &PlinthPickup::_canShowDialog);
}

void PlinthPickup::OnCreate() {
    GlowingObject::OnCreate();
    col = GetObject()->GetInChildren<Collider>();
    sr = GetObject()->FindChild("Top")->Get<SpriteRenderer>();
}

void PlinthPickup::BeginPlay() {
    _mainCamera = Camera::Main();
    // Depth goes by a line half the sprite's height below the object: at y 2 with a sprite 1 high,
    // by 1.5.
    const float bottom = GetTransform()->Position().y - sr->Bounds().Size().y / 2.f;
    sr->SetSortingOrder(ActorTools::DepthOrder(_mainCamera, bottom));
}

bool PlinthPickup::IsLying() const {
    return col->IsEnabled();
}

void PlinthPickup::Take() {
    col->SetEnabled(false);
    ShowTop(false);
    if (Object* burst = GetObject()->FindChild("Burst")) burst->Get<ParticleSystem>()->Play();
}

void PlinthPickup::ShowTop(bool shown) {
    sr->SetEnabled(shown);
    // The trimmings are objects of their own, so switching off the top's renderer would not hide
    // them.
    for (Object* trimming : sr->GetObject()->Children()) trimming->SetActive(shown);
}

bool PlinthPickup::MayRemark(float chance) const {
    const auto dialogs = DialogCanvas::Instance();
    // The random number is drawn first, so each call uses one up even when the remark is then
    // ruled out.
    return Random::Value() <= chance && _canShowDialog && dialogs && !dialogs->IsPlaying();
}

PlinthPickup::State PlinthPickup::Snapshot() const {
    return {BaseRestartState(GetObject()), col->IsEnabled(), sr->IsEnabled()};
}

void PlinthPickup::ReturnTo(const State& state) {
    TransformTools::SetLocalTransformData(GetTransform(), state._transformData);
    col->SetEnabled(state._colEnabled);
    ShowTop(state._srEnabled);
}

}  // namespace game
