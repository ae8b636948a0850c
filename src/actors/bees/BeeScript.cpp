/// A bee's life outside drawing and walking: its parts, its crystals, shields, death and checkpoints.
#include "actors/bees/BeeScript.h"

#include "actors/bees/AmplifyScript.h"
#include "actors/bees/IActiveAbility.h"
#include "actors/bees/StartPointScript.h"
#include "actors/bees/TrailPause.h"
#include "actors/bees/pen/KeyBeeController.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/tools/ColourTools.h"
#include "core/tools/TransformTools.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/goals/EndPointScript.h"
#include "level/goals/FeedbackScript.h"
#include "levelselect/walking/FingerHelper.h"
#include "ui/hud/GeneralButtonScript.h"
#include "visuals/scenery/DynamicSortingOrder.h"
#include "visuals/trails/BeeWalkTrail.h"

namespace game {
namespace {

constexpr int kDyingDirection = -1;
constexpr int kDyingSortingOrder = 100;

}  // namespace

REGISTER_COMPONENT(BeeScript, LevelSerializable);

void BeeScript::Describe(Fields<BeeScript>& fields) {
    fields.Add("haveShield", &BeeScript::haveShield)
        .Add("canMove", &BeeScript::canMove)
        .Add("pathCostMult", &BeeScript::pathCostMult)
        .Add("selected", &BeeScript::selected)
        .Add("IsMoving", &BeeScript::IsMoving)
        .Add("speed", &BeeScript::speed)
        .Add("IsDrawing", &BeeScript::IsDrawing)
        .Add("reverse", &BeeScript::reverse)
        .Add("animateSpeed", &BeeScript::animateSpeed)
        .Add("clashDmg", &BeeScript::clashDmg)
        .Add("isValidPath", &BeeScript::isValidPath)
        .Add("_isWorldSelect", &BeeScript::_isWorldSelect)
        .Add("_beeSelectedGlow", &BeeScript::_beeSelectedGlow)
        .Add("_groundShadow", &BeeScript::_groundShadow)
        .Add("_shieldDownTimeOverride", &BeeScript::_shieldDownTimeOverride)
        .Add("_drawingLoopSource", &BeeScript::_drawingLoopSource)
        .Add("_hasOneEndPoint", &BeeScript::_hasOneEndPoint);
}

void BeeScript::OnCreate() {
    Object* self = GetObject();
    const Found<Object> sprite = self->FindChild("Sprite");
    _beeSprite = sprite->Get<SpriteRenderer>();
    _beeAnimator = sprite->Get<Animator>();
    _beeFeedback = self->GetInChildren<FeedbackScript>();
    _drawInput = self->GetInChildren<AmplifyScript>();
    _trailRenderer = self->GetInChildren<TrailRenderer>();
    _beeWalkTrail = self->GetInChildren<BeeWalkTrail>();
    _line.Attach(self->GetInChildren<LineRenderer>());
    InitEndPoints();
    // The shield is built on the sprite, so the sprite has to be found first.
    _shield.Create(sprite, IsBlue());
}

void BeeScript::OnStart() {
    SetDirection();
    OriginalSpeed = speed;
    _activeAbility = Get<IActiveAbility>();
    BindAbilityButton();
    if (_isWorldSelect) {
        // DrawStep keeps this object at the end of the path while the bee is being drawn.
        _dummyFingerHelper = Object::Create("DummyFinger");
        _dummyFingerHelper->Add<FingerHelper>();
    }
}

void BeeScript::BeginPlay() {
    LevelSerializable::BeginPlay();
    _keyBeeController = World::Find<KeyBeeController>();
    InitEndPoints();
    SetBeeSelectedGlow(false);
    SetTrailParticlesVisibility(false);
    StandOnStartPoint();

    // While this bee is drawn, the other one's crystals are grey.
    const std::string otherColour = IsBlue() ? Tags::RED : Tags::BLUE;
    // Unsubscribing first leaves a single handler however often BeginPlay runs. The handlers hold
    // their own copy of the colour, as they outlive this call.
    OnDrawBegin.Unsubscribe(this);
    OnDrawBegin.Subscribe(this, [this, otherColour](BeeScript*, bool isFirstTouch) {
        if (isFirstTouch) MuteCrystal(otherColour);
    });
    OnDrawEnd.Unsubscribe(this);
    OnDrawEnd.Subscribe(this, [this, otherColour](BeeScript*, bool) { UnmuteCrystal(otherColour); });
}

void BeeScript::OnUpdate() {
    // Comes before the early return, so the line goes on scrolling when the bee may not move or
    // the game is over.
    _line.Scroll(animateSpeed * Time::Delta());
    const auto control = GameControl::Instance();
    // Without a GameControl the game counts as still running.
    if (!canMove || (control && control->gameOverReason != GameControl::GameOverReasons::NOTGAMEOVER)) return;
    if (Time::Scale() == 0.f) {
        // A finger lifted during the pause ends no stroke, and the pen would hum on.
        DisableDrawingSound();
    } else if (IsDrawing) {
        DrawStep();
    }
    _beeAnimator->SetBool("isRunning", IsMoving);
    if (IsMoving) WalkStep();
}

void BeeScript::OnLateUpdate() {
    const int order = _beeSprite->SortingOrder();
    _shield.SetSortingOrder(order + 1);
    _line.SetSortingOrder(order - 1);
    for (SpriteRenderer* beneath : {_beeSelectedGlow.Get(), _groundShadow.Get()}) {
        if (beneath) beneath->SetSortingOrder(order - 2);
    }
}

// The callers know two colours, so a bee with any other tag is treated as red.
bool BeeScript::IsBlue() const {
    return GetObject()->Tag() == Tags::BLUE;
}

// Without a start point to claim, the bee stays where the level put it.
void BeeScript::StandOnStartPoint() {
    if (StartPointScript* start = StartPointScript::ClaimFor(GetObject())) {
        GetTransform()->SetPosition(start->GetTransform()->Position() + start->beeSpawnOffset);
    }
}

// A level without the tagged button is no error: the bee is simply not connected to one.
void BeeScript::BindAbilityButton() {
    const Object* tagged = World::FindByTag(IsBlue() ? Tags::BLUEACTIVE : Tags::REDACTIVE);
    GeneralButtonScript* button = tagged ? tagged->Get<GeneralButtonScript>() : nullptr;
    if (!button) return Log::Info("NO BUTTON FOR ACTIVE.");
    button->ConnectBee(this);
}

void BeeScript::ActivateActive() {
    _activeAbility->OnActivateAbility();
}

void BeeScript::DeactivateActive() {
    if (_activeAbility) _activeAbility->OnDeactivateAbility();
}

// Runs in OnCreate and again in BeginPlay. RefreshEndpoint empties the list before filling it, so
// no crystal is entered twice by the second run.
void BeeScript::InitEndPoints() {
    if (!_hasOneEndPoint) return;
    RefreshEndpoint();
    for (EndPointScript* crystal : EndPoints) crystal->ManualInit();
}

void BeeScript::RefreshEndpoint() {
    EndPoints.clear();
    for (EndPointScript* crystal : World::FindAll<EndPointScript>()) {
        if (crystal->GetObject()->Tag() == GetObject()->Tag()) EndPoints.emplace_back(crystal);
    }
}

// Looks the crystals up by type, since EndPoints holds only those that share this bee's tag.
void BeeScript::MuteCrystal(const std::string& crystalType) {
    for (EndPointScript* crystal : EndPointScript::GetEndPointsOfType(crystalType)) crystal->Mute();
}

void BeeScript::UnmuteCrystal(const std::string& crystalType) {
    for (EndPointScript* crystal : EndPointScript::GetEndPointsOfType(crystalType)) crystal->Unmute();
}

void BeeScript::HighlightCrystals(bool on) {
    if (!_hasOneEndPoint) return;
    for (EndPointScript* crystal : EndPoints) {
        if (crystal) on ? crystal->OnHighlight() : crystal->OnUnHighlight();
    }
}

// A negative override means the default. Zero is a real value and gives no delay at all.
float BeeScript::ShieldDownDuration() const {
    return _shieldDownTimeOverride >= 0.f ? _shieldDownTimeOverride : SHIELD_DOWN_DELAY_DURATION;
}

// std::exchange returns the former state, so the effect runs only on a real change; a second call
// in a row does nothing. ShieldDown works the same way.
void BeeScript::ShieldUp() {
    if (!std::exchange(haveShield, true)) _shield.Raise();
}

void BeeScript::ShieldDown() {
    if (std::exchange(haveShield, false)) _shield.Burst(ShieldDownDuration());
}

// Sets the flag alone, without raising the visible shield, and clears it again after
// ShieldDownDuration.
void BeeScript::TempShield() {
    haveShield = true;
    Tweens::Sequence(this).AppendInterval(ShieldDownDuration()).AppendCallback([this] { haveShield = false; });
}

// Depth sorting is switched off before the sprites move to the top layer, or it could overwrite
// the dying order. OnDeath comes last, when the bee has already stopped; the boost and the reverse
// listen to it to restore the speed and the direction of walking.
void BeeScript::GameOver() {
    IsMoving = false;
    SetDepthSorting(false);
    SetTrailParticlesVisibility(false);
    ColourTools::SetSpriteLayer(GetObject(), SortingLayers::OVERUI, kDyingSortingOrder);
    ExplodeBee();
    OnDeath(this);
}

// The direction is set before the trigger, so that it is in place when the death animation is
// chosen.
void BeeScript::ExplodeBee() {
    _beeAnimator->SetInteger("direction", kDyingDirection);
    _beeAnimator->SetTrigger("died");
}

void BeeScript::SaveState() {
    // Replaces any earlier state, so only the latest checkpoint can be restored.
    _savedState.emplace(GetObject());
    _savedState->haveShield = haveShield;
}

// Does nothing if SaveState has not run. Otherwise it brings back the saved place and shield,
// empties the path and undoes what GameOver changed in the drawing order.
void BeeScript::RestoreState() {
    if (!_savedState) return;
    TransformTools::SetLocalTransformData(GetTransform(), _savedState->_transformData);
    Tweens::Kill(this);  // The protection after a hit, which would take the restored shield with it.
    // Set directly and not through ShieldUp or ShieldDown, so neither Raise nor Burst runs.
    haveShield = _savedState->haveShield;
    _shield.SetShown(haveShield);
    SetDirection();
    _beeAnimator->SetBool("isRunning", false);

    EnableLineRender();
    _touchPositions.clear();
    _line.SetPoints({});
    isValidPath = false;
    _fingerHeld = false;
    _destIndex = 0;
    _drawingSound.Forget();
    // The bee has just jumped back, and a trail still alive would stretch across the gap.
    ClearTrail();

    if (Collider* collider = Get<Collider>()) collider->SetEnabled(true);
    SetDepthSorting(true);
    ColourTools::SetSpriteLayer(GetObject(), SortingLayers::FOREGROUND, 0);
}

// The component's flag means the opposite, hence the negation. A sprite without the component is
// left as it is.
void BeeScript::SetDepthSorting(bool on) {
    if (auto* sorting = _beeSprite->Get<DynamicSortingOrder>()) sorting->stopUpdateNow = !on;
}

// Only the alpha changes; the glow's object stays active.
void BeeScript::SetBeeSelectedGlow(bool on) {
    if (_beeSelectedGlow) _beeSelectedGlow->SetAlpha(on ? 1.f : 0.f);
}

void BeeScript::EnableParticle() {
    Object* particle = GetObject()->FindChild("PlayerPhysicsParticle");
    if (!particle) return;
    // A tween still running is finished first, because the next one grows from 0 to the scale it
    // finds. Started halfway, at 0.4 say, it would leave the particle at 0.4 for good.
    Tweens::Complete(particle->GetTransform());
    Tweens::Scale(particle->GetTransform(), 0.f, 1.f).From();
}

// The trail parts are optional: for a bee that lacks one, this and the trail methods below do
// nothing.
void BeeScript::SetTrailRendererVisibility(bool isVisible) {
    if (_trailRenderer) _trailRenderer->GetObject()->SetActive(isVisible);
}

void BeeScript::SetTrailParticlesVisibility(bool isVisible) {
    if (_beeWalkTrail) isVisible ? _beeWalkTrail->StartParticles() : _beeWalkTrail->StopParticles();
}

void BeeScript::ClearTrail() {
    if (_trailRenderer) _trailRenderer->Clear();
}

void BeeScript::ResetTrail() {
    if (_trailRenderer) PauseTrail(*_trailRenderer);
}

}  // namespace game
