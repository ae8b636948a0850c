/*
 * Times how long a finger or the pen's button is held, shows a marker, and cuts the nearest path
 * when the time is up. OnUpdate sends a single touch or the button to Hold each frame, and Release
 * resets the timer, the marker and the permission to erase. KeyBeeController supplies the button's
 * state and position through the manual setters and its cursor event, which only store values for
 * the next update to read.
 */
#include "actors/bees/pen/PathEraser.h"

#include "actors/bees/BeeScript.h"
#include "actors/bees/path/Polyline.h"
#include "actors/bees/pen/KeyBeeController.h"
#include "actors/bees/previews/BeeMoveShadow.h"
#include "core/constants/SortingLayers.h"
#include "core/constants/Tags.h"
#include "core/tools/Utility.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"
#include "visuals/ornaments/Pulses.h"

namespace game {
namespace {

constexpr int kPingOrder = 300;
constexpr int kPingOrderInTutorial = 2000;

// A missing bee yields the largest float as its distance, so it loses to any real path and fails
// the reach test in Erase.
Polyline::Nearest NearestOnPath(const BeeScript* bee, Vec3 point) {
    return bee ? Polyline::FindNearest(bee->TouchPositions(), point) : Polyline::Nearest{};
}

}  // namespace

REGISTER_COMPONENT(PathEraser);

void PathEraser::Describe(Fields<PathEraser>& fields) {
    fields.Add("pingPrefab", &PathEraser::pingPrefab)
        .Add("TimeToErase", &PathEraser::TimeToErase)
        .Add("EraseDistThreshold", &PathEraser::EraseDistThreshold)
        .Add("pingDelay", &PathEraser::pingDelay)
        .Add("pressureThreshold", &PathEraser::pressureThreshold);
}

void PathEraser::OnStart() {
    // Remembered before a tutorial can change the value, and restored after the next successful
    // cut.
    _defaultTimeToErase = TimeToErase;
    _ping = Instantiate(pingPrefab, {.parent = GetObject(), .active = false});
    if (auto* pen = World::Find<KeyBeeController>()) pen->OnCursorUpdate.Subscribe(this, &PathEraser::OnCursorUpdate);
}

void PathEraser::OnInitialize() {
    _blueBee = GameControl::Instance()->GetBeeScript(Tags::BLUE);
    _redBee = GameControl::Instance()->GetBeeScript(Tags::RED);
}

void PathEraser::OnUpdate() {
    if (!Camera::Main()) return;
    // With two or more touches neither branch runs, so a hold is neither advanced nor ended.
    if (const std::span<const Touch> touches = Input::Touches(); touches.size() == 1) {
        FollowTouch(touches.front());
    } else if (touches.empty()) {
        FollowButton();
    }
}

void PathEraser::FollowTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) _touchDown = true;
    if (_touchDown) Hold(touch.position, pingDelay);
    if (touch.IsOver()) Release();
}

void PathEraser::FollowButton() {
    // Press is read before release, so when both are waiting the button ends up released.
    if (GetManualMouseDown()) _buttonDown = true;
    // The pen does not report while it is paused, so the button itself is asked too.
    if (GetManualMouseUp() || !Input::Held("StopSelection")) _buttonDown = false;
    _buttonDown ? Hold(_manualMousePos, BUTTON_PRESS_TIME_TO_ERASE) : Release();
}

void PathEraser::Hold(Vec2 screenPoint, float markerDelay) {
    const auto control = GameControl::Instance();
    // Returning here leaves the timer as it stands; only Release sets it back to zero.
    if (!AtLeastOnePathIsValid() || control->IsDrawing() || control->IsMoving() || control->IsGameOvering) return;

    const Vec3 point = Utility::ScreenTo2DWorldPoint(Camera::Main(), screenPoint);
    _timeElapsed += Time::Delta();
    _ping->GetTransform()->SetPosition(point);
    if (!canErase) return;
    // With the default values a finger sees the marker after 0.5 s and the cut comes at 2 s; the
    // pen's button shows it after 0.05 s.
    if (_timeElapsed > markerDelay && !_ping->IsActive()) {
        _ping->SetActive(true);
        SetPingLayer();
        if (ScaleInOut* pulse = _ping->Get<ScaleInOut>()) {
            pulse->Reset();
            pulse->StartScale();
        }
    }
    if (_timeElapsed >= TimeToErase) {
        Erase(point);
        // Set even when Erase found no path in reach, so each press gets one attempt.
        canErase = false;
    }
}

void PathEraser::Release() {
    _timeElapsed = 0.f;
    canErase = true;
    _touchDown = false;
    if (ScaleInOut* pulse = _ping->Get<ScaleInOut>()) pulse->Reset();
    _ping->SetActive(false);
}

void PathEraser::Erase(Vec3 refPt) {
    const Polyline::Nearest blue = NearestOnPath(_blueBee, refPt), red = NearestOnPath(_redBee, refPt);
    // Must precede the choice of bee, as it also stops the case where neither exists. A distance
    // equal to the threshold still counts, and a tie goes to red.
    if (std::min(blue.distance, red.distance) > EraseDistThreshold) return;

    const bool isBlue = blue.distance < red.distance;
    BeeScript* bee = isBlue ? _blueBee : _redBee;
    bee->ErasePath(isBlue ? blue.index : red.index);
    // The shadows' cursors only move forward, so they have to be reset once the path they are
    // measured against has been cut.
    if (Object* shadow = World::FindByName(isBlue ? "BlueShadow" : "RedShadow")) {
        shadow->Get<BeeMoveShadow>()->OnSelfBeeDrawEnd(bee);
    }
    TimeToErase = _defaultTimeToErase;
}

bool PathEraser::AtLeastOnePathIsValid() const {
    return (_blueBee && _blueBee->isValidPath) || (_redBee && _redBee->isValidPath);
}

void PathEraser::SetPingLayer() {
    const bool inTutorial = IntroManager::IsOngoing();
    SpriteRenderer* renderer = _ping->Get<SpriteRenderer>();
    renderer->SetSortingLayer(inTutorial ? SortingLayers::UI : SortingLayers::FOREGROUND);
    renderer->SetSortingOrder(inTutorial ? kPingOrderInTutorial : kPingOrder);
}

void PathEraser::SetManualMouseDown(Vec2 position) {
    _manualMousePos = position;
    _manualMouseDown = true;
    // Drops an unread release from earlier, which would otherwise end this new press at once.
    _manualMouseUp = false;
}

void PathEraser::SetManualMouseUp(Vec2 position) {
    _manualMousePos = position;
    _manualMouseUp = true;
}

}  // namespace game
