/*
 * Takes a crystal from its idle bob through collection to a possible return. A bee's touch leads
 * to Collect, which books the points, shows the effects and destroys the object; OnDestroy then
 * leaves an inactive copy with the checkpoint handler. The saved state passes from the original to
 * that copy. The count of collected crystals is static, shared by all of them, and each crystal
 * saves and restores it with its own state.
 */
#include "actors/pickups/ResourceScript.h"

#include "actors/ActorTools.h"
#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/objects/CheckPointRestartHandler.h"
#include "ui/hud/CrystalIndicator.h"
#include "visuals/effects/EffectsTools.h"
#include "visuals/overlays/EdgeGlower.h"

namespace game {
namespace {

constexpr int kCountIt = -1;
constexpr float kBobHeight = 0.3f;
constexpr float kLongestBobRest = 0.4f;
constexpr Color kEdgeGlowColour{0.455f, 1.f, 0.976f};
constexpr float kEdgeGlowRise = 0.2f, kEdgeGlowFall = 0.73f;

int PointsFor(ResourceScript::ResourceType size) {
    switch (size) {
        case ResourceScript::ResourceType::SMALL: return GameControl::SPoint;
        case ResourceScript::ResourceType::MEDIUM: return GameControl::MPoint;
        case ResourceScript::ResourceType::LARGE: return GameControl::LPoint;
    }
    // Reached only by a value outside the three sizes, which then earns nothing.
    return 0;
}

}  // namespace

REGISTER_COMPONENT(ResourceScript, LevelSerializable);

void ResourceScript::Describe(Fields<ResourceScript>& fields) {
    fields.Add("size", &ResourceScript::size).Add("_crystalSprite", &ResourceScript::_crystalSprite);
}

void ResourceScript::OnCreate() {
    GlowingObject::OnCreate();
    // The flag is static, so creating one crystal turns the indicator on for them all.
    CanGenerateIndicator = true;
}

void ResourceScript::BeginPlay() {
    if (GameControl* control = GameControl::Instance()) control->_levelHasCrystal = true;
}

void ResourceScript::OnStart() {
    // The size decides the points, so anything put into value before the start is overwritten
    // here.
    value = PointsFor(size);
    StartIdleAnimation();
}

void ResourceScript::StartIdleAnimation() {
    if (!_crystalSprite) return;
    Transform* sprite = _crystalSprite->GetTransform();
    // The present height becomes the lower end of the bob, so the sprite should be at rest when
    // this is called.
    const float restY = sprite->LocalPosition().y;
    // Each way takes 1 second or more, up to 2, and the rest at the bottom up to 0.4. The random
    // parts keep neighbouring crystals from bobbing in step.
    const float duration = 1.f + Random::Value();
    _idleSequence.Kill();
    _idleSequence = Tweens::Sequence(this)
                        .Append(Tweens::LocalMoveY(sprite, restY + kBobHeight, duration))
                        .Append(Tweens::LocalMoveY(sprite, restY, duration))
                        .AppendInterval(kLongestBobRest * Random::Value())
                        .SetLoops(kForever);
}

void ResourceScript::OnTriggerEnter(Collider& other) {
    // Both bees may touch it in the frame that it has left to live.
    if (_playerDestroyed) return;
    if (ActorTools::IsBee(other) && other.Get<BeeScript>() && IsFor(*other.GetObject())) Collect();
}

bool ResourceScript::IsFor(const Object& bee) const {
    const std::string& tag = GetObject()->Tag();
    // A crystal for one bee carries that bee's tag in front of the common one: a bee tagged "Red"
    // matches "RedResource" but not "BlueResource".
    return tag == Tags::RESOURCE || tag == bee.Tag() + Tags::RESOURCE;
}

void ResourceScript::Collect() {
    const auto control = GameControl::Instance();
    // Interest is a percentage on top of the base value, and the fraction is dropped: 15 points at
    // a rate of 10 give 15 * 110 / 100, which is 16.
    const int points = value * (100 + control->InterestRate) / 100;
    control->AlterMaxBlanc(points);
    control->totalCollected += points;

    if (EdgeGlower* edges = EdgeGlower::Instance()) {
        edges->SetGlowColour(kEdgeGlowColour);
        edges->GlowAndFade(kEdgeGlowRise, kEdgeGlowFall);
    }
    GenerateCollectedIndicator(kCountIt);
    EffectsTools::StartCircularBurst(GetTransform()->Position(), BurstColour());
    // Must be set before the object goes, because OnDestroy tells by it that a bee took the
    // crystal.
    _playerDestroyed = true;
    GetObject()->Destroy();
}

Color ResourceScript::BurstColour() const {
    const std::string& tag = GetObject()->Tag();
    if (tag == Tags::RESOURCE) return {1.f, 0.92156863f, 0.015686275f};
    // Whatever is neither the common crystal nor the red one gets the blue burst.
    return tag == Tags::REDRESOURCE ? Color{1.f, 0.f, 0.f} : Color{0.46f, 0.88f, 1.f};
}

void ResourceScript::GenerateCollectedIndicator(int forcedIndicatorCount) {
    // With the flag off the crystal is not counted either, whatever the argument.
    if (!CanGenerateIndicator) return;
    if (forcedIndicatorCount == kCountIt) ++ResourcesCollected;
    if (CrystalIndicator* indicator = CrystalIndicator::Instance()) indicator->AddNormalCrystal();
}

void ResourceScript::OnDestroy() {
    _idleSequence.Kill();
    // A crystal that goes for another reason, such as the end of its level, leaves no copy. The
    // check for GameControl also guards its use in LeaveRestorableCopy.
    if (_playerDestroyed && GameControl::Instance()) LeaveRestorableCopy();
}

void ResourceScript::LeaveRestorableCopy() {
    // The copy would otherwise take the middle of a bob for its place of rest.
    if (_crystalSprite && GameControl::Instance()->ReachedCheckPoint()) {
        _crystalSprite->GetTransform()->SetLocalPosition(Vec3(0.f));
    }
    Object* copy = Instantiate(GetObject(), {.parent = GetObject()->Parent(), .active = false});
    auto* crystal = copy->Get<ResourceScript>();
    crystal->SetEnabled(true);
    // Without a saved state RestoreState would only log and return, so the copy is given the
    // original's.
    crystal->_savedState = _savedState;
    copy->Get<Collider>()->SetEnabled(true);
    CheckPointRestartHandler::AddDeletedObject(copy);
}

void ResourceScript::SaveState() {
    _savedState = State{BaseRestartState(GetObject()), ResourcesCollected};
    Log::Info("[RS] Saved Ind count: {}", ResourcesCollected);
}

void ResourceScript::RestoreState() {
    if (!_savedState) return Log::Info("[RS] Cannot restore, no savedState: {}", GetObject()->Name());
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    const Vec3 scale = _savedState->_transformData._scale;
    Log::Info("[RS] Restored Ind count: {}-({:.1f}, {:.1f}, {:.1f})", _savedState->_indicatorCount, scale.x, scale.y,
              scale.z);
    // The count is set, not reduced: saved at 7 and now at 9, it goes back to 7. Crystals saved at
    // the same count can therefore restore in any order.
    ResourcesCollected = _savedState->_indicatorCount;
}

}  // namespace game
