/*
 * Wipes scenery between grey and colour by moving the height of a front in its material. The
 * static calls set the flags and restart the clock of each listed object; `OnUpdate` then advances
 * the front until it passes its end, and clears the flag.
 * `RecolourableManager::UpdateRecolourables` has to fill the list first, or those calls reach
 * nothing.
 */
#include "visuals/recolour/RecolourAnimation.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "visuals/DrivenMaterial.h"

namespace game {
namespace {

constexpr char kYOffset[] = "_YOffset";
constexpr float kInitialYOffset = -0.3f;
constexpr float kGreyYOffset = -0.5f;
constexpr float kDecolourFrom = 1.5f;

}  // namespace

REGISTER_COMPONENT(RecolourAnimation, LevelSerializable);

void RecolourAnimation::Describe(Fields<RecolourAnimation>& fields) {
    fields.Add("_xSpeed", &RecolourAnimation::_xSpeed)
        .Add("_ySpeed", &RecolourAnimation::_ySpeed)
        .Add("_isRecolouring", &RecolourAnimation::IsRecolouring)
        .Add("_isDecolouring", &RecolourAnimation::IsDecolouring)
        .Add("_immediatelyColour", &RecolourAnimation::_immediatelyColour);
}

void RecolourAnimation::RecolourAllRecolourables() {
    StartAll(true);
}

void RecolourAnimation::DecolourAllRecolourables() {
    StartAll(false);
}

void RecolourAnimation::StartAll(bool recolouring) {
    for (RecolourAnimation* each : RecolourableManager::Recolourables) {
        if (!each) continue;
        each->IsRecolouring = recolouring;
        each->IsDecolouring = !recolouring;
        // The height is computed from this clock alone, so zeroing it restarts the wipe wherever
        // the front stood.
        each->TimeOffset = 0.f;
    }
}

void RecolourAnimation::DecolourAllRecolourablesImmediate() {
    for (RecolourAnimation* each : RecolourableManager::Recolourables) {
        if (each) each->DecolourImmediate();
    }
}

bool RecolourAnimation::IsAnyRecolouring() {
    return std::ranges::any_of(RecolourableManager::Recolourables, [](const RecolourAnimation* each) {
        return each && (each->IsRecolouring || each->IsRecoloured());
    });
}

void RecolourAnimation::InitNonDefaultRecolourable(Renderer* renderer) {
    Material& material = *renderer->OwnMaterial();
    material.SetFloat("_YScale", 0.12f);
    material.SetFloat("_XScale", 16.f);
    material.SetFloat("_IsRecolourable", 2.f);
    material.SetFloat("_BorderRadius", 0.02f);
}

bool RecolourAnimation::IsRecoloured() const {
    // Holds after a full wipe, because `OnUpdate` stops only once the front is above
    // `_maxYOffset`. The immediate case sets exactly that value, so equality has to count too.
    return _material && _material->GetFloat(kYOffset) >= _maxYOffset;
}

void RecolourAnimation::DecolourImmediate() {
    if (_material) _material->SetFloat(kYOffset, kGreyYOffset);
}

void RecolourAnimation::BeginPlay() {
    _mainCamera = Camera::Main();
}

void RecolourAnimation::OnStart() {
    _material = DrivenMaterial(*GetObject());
    if (_material) _material->SetFloat(kYOffset, kInitialYOffset);
    _ySpeed = 1.f;
}

void RecolourAnimation::OnUpdate() {
    if (!IsRecolouring && !IsDecolouring) return;
    // With no material there is no front to move, so both flags are dropped and the wipe counts as
    // over.
    if (!_material) {
        IsRecolouring = IsDecolouring = false;
    } else if (_immediatelyColour) {
        _material->SetFloat(kYOffset, IsRecolouring ? _maxYOffset : kGreyYOffset);
        (IsRecolouring ? IsRecolouring : IsDecolouring) = false;
    } else if (IsRecolouring) {
        // At a speed of 1 the front climbs from 0 and passes 1.4 after 1.4 s.
        IsRecolouring = AdvanceFront(0.f, 1.f) <= _maxYOffset;
    } else {
        // The way down from 1.5 to -0.5 takes 2 s at a speed of 1.
        IsDecolouring = AdvanceFront(kDecolourFrom, -1.f) >= kGreyYOffset;
    }
}

float RecolourAnimation::AdvanceFront(float start, float direction) {
    TimeOffset += Time::Delta();
    // Worked out from the total time, not added to the last height: 0.5 s into a decolouring at
    // speed 1 gives 1.5 - 0.5 = 1.
    const float height = start + direction * _ySpeed * TimeOffset;
    _material->SetFloat("_TimeOffset", direction * _xSpeed * TimeOffset);
    _material->SetFloat(kYOffset, height);
    return height;
}

const std::vector<Ref<RecolourAnimation>>& RecolourableManager::UpdateRecolourables() {
    const std::vector<RecolourAnimation*> found = World::FindAll<RecolourAnimation>();
    // Replaces the whole list, so repeated calls leave no duplicates.
    Recolourables.assign(found.begin(), found.end());
    return Recolourables;
}

}  // namespace game
