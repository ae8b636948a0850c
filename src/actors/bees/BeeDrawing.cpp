/// Selecting a bee and drawing its path.
#include "actors/bees/AmplifyScript.h"
#include "actors/bees/BeeScript.h"
#include "actors/bees/path/Obstacles.h"
#include "actors/bees/path/Polyline.h"
#include "actors/bees/pen/KeyBeeController.h"
#include "core/sound/SoundManager.h"
#include "core/strings/StringManager.h"
#include "core/tools/Utility.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/goals/EndPointScript.h"
#include "level/goals/FeedbackScript.h"
#include "platform/Device.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"
#include "visuals/recolour/ColourPhysicsSpawner.h"
#include "visuals/recolour/RecolourAnimation.h"

namespace game {
namespace {

/// World units that a path keeps from an edge it slides along.
constexpr float kPointerClearance = 0.1f;
constexpr float kPenClearance = 0.02f;

/// From a crystal's position: the point that must be in sight of the path's end, and where the bee will stand.
constexpr Vec3 kCrystalFoot{0.f, -0.5f, 0.f};
constexpr Vec3 kInFrontOfCrystal{0.f, -1.3f, 0.f};

constexpr float kTooLongShakeSeconds = 0.4f;
constexpr float kTooLongWarningSeconds = 2.f;

/// The keyboard and gamepad pen moves in small steps, which a wide clearance would turn into bounces.
float Clearance() {
    const InputDevice device = Input::LastDevice();
    const bool isPen =
        device == InputDevice::Keyboard || device == InputDevice::Gamepad || device == InputDevice::PlayStationPad;
    // The narrow clearance needs both a pen device and a desktop; a gamepad on another platform
    // gets the wide one.
    return isPen && platform::Device::IsDesktop() ? kPenClearance : kPointerClearance;
}

void DecolourWorldIfColoured(std::string_view reason) {
    if (!RecolourAnimation::IsAnyRecolouring()) return;
    Log::Info("{}", reason);
    GameControl::Instance()->DecolourWorld();
}

void WarnPathTooLong() {
    if (Camera* camera = Camera::Main()) {
        Tweens::ShakePosition(camera->GetTransform(), kTooLongShakeSeconds, {.strength = 1.f, .vibrato = 30});
    }
    // During the intro the camera still shakes, but the text is held back.
    if (IntroManager::IsOngoing()) return;
    const auto screens = UIDisplayScript::Instance();
    if (PlayingCanvasScript* hud = screens ? screens->GetPlayingCanvasScript() : nullptr) {
        constexpr qm_string kWarning = qm_string::PathIsTooLongWarning;
        hud->DisplayText(StringManager::Instance()->GetString(kWarning), kTooLongWarningSeconds, -1, -1.f, kWarning);
    }
}

}  // namespace

// Selecting the bee that is already selected starts its path over. Otherwise the former bee is let
// go, and this one's path is cleared if there was a former bee or if `resetPath` asks for it. With
// no bee selected, false keeps the path, which lets ErasePath carry on from the cut.
void BeeScript::OnSelected(bool resetPath) {
    const auto control = GameControl::Instance();
    if (_keyBeeController) _keyBeeController->SetToBee(this);

    BeeScript* previous = control->selected;
    if (previous == this) {
        ResetPath();
        if (ColourPhysicsSpawner* spawner = ColourPhysicsSpawner::Instance()) spawner->ResetParticles(0.1f);
        Log::Info("Reseting path");
        RunOnDrawResetPath();
        _beeFeedback->DeactivateHighlighted();
    } else {
        // Has to come before `selected` changes, because OnDeSelected returns at once for a bee
        // that is not the selected one. The former bee keeps its path only if that was valid.
        if (previous) previous->OnDeSelected(!previous->isValidPath, true);
        control->selected = this;
        if (previous || resetPath) ResetPath();
        HighlightCrystals(true);
    }
    IsDrawing = true;
    if (resetPath) _beeAnimator->SetTrigger("picked");
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_PATH_INITIATE);
    SetBeeSelectedGlow(true);
}

// Without `reset` the bee keeps its path and also stays in `control->selected`, so the caller has
// to replace or clear that, as OnSelected and OnPathEnd do.
void BeeScript::OnDeSelected(bool reset, bool decolourWorld) {
    const auto control = GameControl::Instance();
    if (control->selected != this) return;
    IsDrawing = false;
    if (reset) {
        ResetPath();
        control->selected = nullptr;
    }
    HighlightCrystals(false);
    _beeFeedback->DeactivateHighlighted();
    _beeFeedback->GetTransform()->SetPosition(GetTransform()->Position());
    _beeFeedback->Collider()->SetEnabled(false);
    if (decolourWorld) DecolourWorldIfColoured("ondeselect Decolouring world");
    SetBeeSelectedGlow(false);
    DisableDrawingSound();
    RunOnDrawEnd(!decolourWorld);
}

void BeeScript::EnableDrawing() {
    _drawInput->EnableDrawing();
}

void BeeScript::DisableDrawing() {
    _drawInput->DisableDrawing();
}

bool BeeScript::GetCanDraw() const {
    return _drawInput->GetCanDraw();
}

void BeeScript::RunOnDrawResetPath() {
    if (!OnDrawResetPath.HasSubscribers()) return;
    Log::Info("On draw reset path");
    OnDrawResetPath(this, false);
}

void BeeScript::DrawStep() {
    _beeFeedback->Collider()->SetEnabled(true);
    // Exactly one touch draws; a second finger halts the path until one of them is gone.
    if (const std::span<const Touch> touches = Input::Touches(); touches.size() == 1) FollowTouch(touches.front());
    if (_dummyFingerHelper && !_touchPositions.empty()) _dummyFingerHelper->GetTransform()->SetPosition(PathEnd());
}

void BeeScript::FollowTouch(const Touch& touch) {
    const Vec3 point = Utility::ScreenTo2DWorldPoint(Camera::Main(), touch.position);
    // An empty path is started in whatever phase the touch is, so a finger that was already down
    // can begin one without a new Began.
    const bool isNewPath = _touchPositions.empty();
    if (isNewPath) {
        StartPath();
        _fingerHeld = true;
    }
    switch (touch.phase) {
        case TouchPhase::Began:
            // On an existing path the finger must come down within MaxStartDrawDistance of its end
            // to go on drawing. Further away, its moves are ignored until it is lifted.
            _fingerHeld = isNewPath || glm::distance(point, PathEnd()) <= MaxStartDrawDistance;
            _fingerHeld ? RunOnDrawBegin(false) : RunOnDrawUpdate(PathEnd(), PathEnd(), false);
            // The place where the finger comes down is drawn to at once, without waiting for a
            // move.
            [[fallthrough]];
        case TouchPhase::Moved:
            // DrawTowards fails when the path got too long. The bee has been deselected and its
            // sound stopped by then, so the sound must not be started again.
            if (_fingerHeld && DrawTowards(point)) EnableDrawingSound();
            break;
        case TouchPhase::Ended:
            _fingerHeld = false;
            LiftPen();
            break;
        case TouchPhase::Canceled: DisableDrawingSound(); break;
        case TouchPhase::Stationary: break;
    }
}

void BeeScript::StartPath() {
    const Vec3 start = GetTransform()->Position();
    TouchBegin(start);
    _touchPositions = {start};
    _line.SetPoints({start});
}

void BeeScript::TouchBegin(Vec3) {
    GameControl::Instance()->IdlingTime = 0.f;
    _costBeforePlay = 0.f;
    RunOnDrawBegin(true);
    EnableDrawingSound();
    DecolourWorldIfColoured("Is any recolouring true");
}

// When the limit is passed, `resultingPos` is just the requested point, since deselecting clears
// the path that PathEnd would read.
bool BeeScript::AddManualPoint(Vec3 pointWorldPosition, Vec3& resultingPos) {
    if (_touchPositions.empty()) StartPath();
    const bool withinLimit = DrawTowards(pointWorldPosition);
    resultingPos = withinLimit ? PathEnd() : pointWorldPosition;
    return withinLimit;
}

/// One straight step would leave the line crawling along a wall far behind the pointer, so it takes as many as it
/// needs.
bool BeeScript::DrawTowards(Vec3 target) {
    const auto take = [this](Vec2 corner) {
        Vec3 taken;
        return AddPointIfValid(WithZ(corner), taken);
    };
    // all_of stops at the first step that fails. By then the path has been thrown away, and adding
    // the remaining corners would start filling it again.
    return std::ranges::all_of(Obstacles::Glide(PathEnd(), target, Clearance()), take);
}

// Adds the point that can be reached, which need not be `pos`. If no step is possible, nothing is
// added and the result is still true: false is kept for a path that costs more than MaxPathCost.
bool BeeScript::AddPointIfValid(Vec3 pos, Vec3& resultingPos) {
    const Vec3 from = PathEnd();
    resultingPos = pos;
    if (const std::optional<Vec2> reached = Obstacles::Step(from, pos, Clearance())) {
        resultingPos = WithZ(*reached);
        AppendPoint(resultingPos);
        _beeFeedback->GetTransform()->SetPosition(resultingPos);
    }
    // Tested after the point is added, so a path that costs exactly the maximum still passes.
    if (pathCost > static_cast<float>(MaxPathCost)) {
        OnDeSelected(true, true);
        WarnPathTooLong();
        return false;
    }
    _costBeforePlay = pathCost;
    RunOnDrawUpdate(from, PathEnd(), true);
    return true;
}

// Keeps the walked points, the drawn line and the cost in step. The first point is free; after
// that, a step of 1.5 units with a pathCostMult of 2 adds 3.
void BeeScript::AppendPoint(Vec3 point) {
    if (!_touchPositions.empty()) pathCost += glm::distance(_touchPositions.back(), point) * pathCostMult;
    _touchPositions.push_back(point);
    _line.Add(point);
}

// Tests for a crystal at the path's end and not at the finger, which may be on the far side of a
// wall. ProcessCurve comes second so that it also resamples the points that OnPathEnd appends.
void BeeScript::LiftPen() {
    TouchEnd(Camera::Main()->WorldToScreen(PathEnd()));
    ProcessCurve();
}

// If no crystal is hit, the bee stays selected and IsDrawing stays set, so a later touch near the
// end can continue the path.
void BeeScript::TouchEnd(Vec2 screenPos) {
    GameControl::Instance()->IdlingTime = 0.f;
    OnDrawReleased(this);
    const auto isUnderPen = [screenPos](EndPointScript* crystal) {
        // A crystal that is breaking is used up, though its object lingers.
        return crystal && !crystal->isBeingDestroyed &&
               Utility::TouchHitCollider2D(Camera::Main(), screenPos, crystal->GetObject()->Child(0)->Get<Collider>());
    };
    const auto found = std::ranges::find_if(EndPoints, isUnderPen);
    if (_hasOneEndPoint && found != EndPoints.end()) {
        DestEndPoint = *found;
        OnPathEnd(DestEndPoint->GetTransform()->Position());
    }
    DisableDrawingSound();
}

// Finishes the path if the crystal's foot is in sight of its end; otherwise the path stays open.
// World select skips that test.
void BeeScript::OnPathEnd(Vec3 endPt) {
    if (_touchPositions.empty()) return;
    const auto control = GameControl::Instance();
    const std::optional<std::string> obstacle = Obstacles::FindBetween(PathEnd(), endPt + kCrystalFoot);
    isValidPath = _isWorldSelect || !obstacle;
    if (isValidPath) {
        IsDrawing = false;
        // For a crystal at (2, 3) the foot is (2, 2.5) and the standing place (2, 1.7).
        const Vec3 standingPlace = endPt + kInFrontOfCrystal;
        // The crystal's foot is in sight, but a corner may still hide the place in front of it.
        if (!_isWorldSelect && Obstacles::FindBetween(PathEnd(), standingPlace)) AppendPoint(endPt + kCrystalFoot);
        // The closing points go in without the check against MaxPathCost, so reaching a crystal
        // cannot fail for the last bit of length.
        AppendPoint(standingPlace);
        _costBeforePlay = pathCost;
        SoundManager::Instance()->ResetBrushSFXIndex();
        // Must run while this bee is still selected. It clears `selected` only on a reset, hence
        // the next line.
        OnDeSelected(false, false);
        control->selected = nullptr;
    } else {
        Log::Info("Hit obstacle along the way - {}", *obstacle);
    }
    control->RecolourWorld();
}

// Only the walked points are resampled, while `_line` keeps the drawn ones. An index into one list
// therefore means nothing in the other.
void BeeScript::ProcessCurve() {
    if (_touchPositions.size() >= 2) SetWalkPoints(Polyline::Resample(_touchPositions, curveLineSegment));
}

// The cost is measured afresh from the new points, replacing the sum that AppendPoint built up.
void BeeScript::SetWalkPoints(std::vector<Vec3> points) {
    _touchPositions = std::move(points);
    _costBeforePlay = pathCost = Polyline::Length(_touchPositions) * pathCostMult;
}

// Puts back a stored path. The last walk point is taken off and, for a whole path, serves only to
// find the crystal: from A, B, C the bee keeps A and B, and TouchEnd looks under C and appends the
// closing points anew. The last drawn point is dropped for the same reason, but a partial path
// keeps it.
void BeeScript::SetTouchPositions(std::vector<Vec3> newTouchPositions, std::vector<Vec3> displayPositions,
                                  bool isPartialPath) {
    if (newTouchPositions.empty()) return;
    if (!isPartialPath && !displayPositions.empty()) displayPositions.pop_back();
    _line.SetPoints(std::move(displayPositions));

    const Vec3 end = newTouchPositions.back();
    newTouchPositions.pop_back();
    SetWalkPoints(std::move(newTouchPositions));
    isValidPath = !isPartialPath;
    if (isValidPath) TouchEnd(Camera::Main()->WorldToScreen(end));
}

// `pathIndex` counts walked points, and at() throws if it is out of range. An index of 0 or 1
// leaves fewer than two points before the cut, so the path is cleared instead.
void BeeScript::ErasePath(int pathIndex) {
    const Vec3 cut = _touchPositions.at(pathIndex);
    Log::Info("Erase path called");
    std::vector<Vec3> walk(_touchPositions.begin(), _touchPositions.begin() + pathIndex);
    // Cut by length: where a path crosses itself, the nearest drawn point may belong to the other pass.
    std::vector<Vec3> display = _line.Points();
    display.resize(Polyline::CountWithin(display, Polyline::Length(walk)));
    display.push_back(cut);

    walk.size() >= 2 ? SetTouchPositions(std::move(walk), std::move(display), true) : ResetPath();
    OnSelected(false);
    _beeFeedback->GetTransform()->SetPosition(PathEnd());
    // Lets the finger that made the cut go on drawing without coming down again.
    _fingerHeld = true;
    OnPathErase(this);
}

// Leaves the selection and `_costBeforePlay` alone; TouchBegin zeroes the latter when the next
// path starts.
void BeeScript::ResetPath() {
    _touchPositions.clear();
    _line.SetPoints({});
    isValidPath = false;
    pathCost = 0.f;
    SoundManager::Instance()->ResetBrushSFXIndex();
}

// An empty path ends where the bee stands, so callers need no check of their own.
Vec3 BeeScript::PathEnd() const {
    return _touchPositions.empty() ? GetTransform()->Position() : _touchPositions.back();
}

// Unlike `pathCost`, this leaves out pathCostMult and drops the fraction: a length of 7.9 gives 7.
int BeeScript::CalculatePathCost() const {
    return static_cast<int>(Polyline::Length(_touchPositions));
}

// `pathIndex` refers to the list that was searched. ErasePath needs an index of walked points, so
// one found with `fromDisplay` does not fit it.
float BeeScript::ClosestPathPointFromPoint(Vec3 refPt, int& pathIndex, bool fromDisplay) const {
    const Polyline::Nearest nearest = Polyline::FindNearest(fromDisplay ? _line.Points() : _touchPositions, refPt);
    pathIndex = nearest.index;
    return nearest.distance;
}

}  // namespace game
