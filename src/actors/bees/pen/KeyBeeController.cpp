/*
 * Turns stick, mouse and button input into bee selection, path drawing and Play. Each frame
 * handles a character switch first, then the free cursor, then drawing, so the later steps already
 * see a newly chosen bee. Away from phones, and while no path is being drawn, the stick moves the
 * cursor and "Enter" picks a bee near it; once the current bee is drawing, the same stick
 * lengthens its path. The selection is kept as an index into the game controller's bee list, which
 * CurrentBee resolves on each use.
 */
#include "actors/bees/pen/KeyBeeController.h"

#include "actors/bees/BeeScript.h"
#include "actors/bees/pen/PathEraser.h"
#include "core/constants/Tags.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/window/Screen.h"
#include "level/control/GameControl.h"
#include "platform/Device.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr float kLeastDeflection = 0.005f;
/// In pixels, squared.
constexpr float kLeastMouseMove = 5.f;

Vec2 Stick() {
    return {Input::Axis("Horizontal"), Input::Axis("Vertical")};
}

// The larger axis decides, so (0.004, 0.004) counts as rest and (0.01, 0) as movement. Only
// drawing uses this limit; the free cursor answers to any stick value but zero.
bool IsDeflected(Vec2 stick) {
    return std::max(std::abs(stick.x), std::abs(stick.y)) >= kLeastDeflection;
}

bool MayPlay(GameControl& control) {
    if (IntroManager::IsOngoing()) return false;
    return control.BeesPathReady() && !control.IsMoving() && control.GetCanDraw() && !UIDisplayScript::IsInputBlocked();
}

}  // namespace

REGISTER_COMPONENT(KeyBeeController);

void KeyBeeController::Describe(Fields<KeyBeeController>& fields) {
    fields.Add("_cursor", &KeyBeeController::_cursor)
        .Add("_cursorWhite", &KeyBeeController::_cursorWhite)
        .Add("_cursorBlue", &KeyBeeController::_cursorBlue)
        .Add("_cursorRed", &KeyBeeController::_cursorRed);
}

void KeyBeeController::OnStart() {
    _cursor->SetAlpha(0.f);
}

void KeyBeeController::OnInitialize() {
    _initialized = true;
    _cursorPlaced = false;
    _previousMousePos = Input::MousePosition();
    _eraser = World::Find<PathEraser>();
    ToggleUi(false);
    // Enabled but transparent: ToggleUi switches the renderer, while stick and mouse use only the
    // alpha, so the cursor stays unseen until the stick moves.
    _cursor->SetAlpha(0.f);

    const auto control = GameControl::Instance();
    control->OnToggleUi.Subscribe(this, &KeyBeeController::ToggleUi);
    control->OnPlayPressed.Subscribe(this, [this] { ToggleUi(true); });
    control->OnMidpointReached.Subscribe(this, [this] { ToggleUi(false); });
    control->OnGameOverPostFade.Subscribe(this, [this] {
        ToggleUi(false);
        _cursor->SetAlpha(0.f);
    });
}

void KeyBeeController::OnUpdate() {
    const auto control = GameControl::Instance();
    // CurrentBee takes a remainder by the size of the list and the cursor code dereferences the
    // camera, so an empty list or a missing camera has to stop here.
    if (!_initialized || !control || control->bees.empty() || control->IsMoving() || !Camera::Main()) return;
    // The keys that work the pause menu, and the one that closes it, must not reach the level behind it.
    const bool paused = Time::Scale() == 0.f;
    // The exchange must stand first. Behind `paused ||` it would be skipped during a pause, the
    // flag would stay false, and the frame that closes the menu would get through.
    if (std::exchange(_wasPaused, paused) || paused) return;

    if (Input::Pressed("SwitchCharacter")) SwitchCharacter();
    HandleCursor(*control);
    HandleMovement(*control);
}

void KeyBeeController::SetToBee(BeeScript* bee) {
    const auto control = GameControl::Instance();
    if (!control) return;
    const auto found = std::ranges::find_if(control->bees, [bee](BeeScript* listed) { return listed == bee; });
    if (found != control->bees.end()) _selectedBeeId = static_cast<int>(found - control->bees.begin());
}

void KeyBeeController::SwitchCharacter() {
    GameControl& control = *GameControl::Instance();
    BeeScript& previous = CurrentBee(control);
    if (!control.GetCanDraw()) return previous.RunOnSwitchCharacter(false);

    _selectedBeeId = (_selectedBeeId + 1) % static_cast<int>(control.bees.size());
    BeeScript& next = CurrentBee(control);
    if (!previous.isValidPath) previous.OnDeSelected(true, true);
    // Off before on: with a single bee in the list both names refer to the same one, and it must
    // end up glowing.
    previous.SetBeeSelectedGlow(false);
    next.SetBeeSelectedGlow(true);
    next.RunOnSwitchCharacter(true);
    _isTempSelected = true;
    _cursor->GetTransform()->SetPosition(next.GetTransform()->Position2D());
}

void KeyBeeController::ToggleUi(std::optional<bool> hide) {
    // With no value, an enabled cursor gives hide = true and is disabled, and a disabled one is
    // enabled.
    _cursor->SetEnabled(!hide.value_or(_cursor->IsEnabled()));
}

void KeyBeeController::HandleCursor(GameControl& control) {
    if (platform::Device::IsPhone() || control.IsDrawing()) {
        // Keeps pace with the mouse, so that travel during drawing does not count as one big move
        // when the cursor is free again.
        _previousMousePos = Input::MousePosition();
        return _cursor->SetAlpha(0.f);
    }
    // The cursor starts on a bee, so that the first press of "Enter" already picks one.
    if (!std::exchange(_cursorPlaced, true)) {
        _cursor->GetTransform()->SetPosition(CurrentBee(control).GetTransform()->Position2D());
    }
    const Vec2 point = MoveFreeCursor();
    const Vec2 onScreen = Camera::Main()->WorldToScreen(point);
    RunCursorUpdate(WithZ(onScreen));
    if (_eraser && Input::Pressed("StopSelection")) _eraser->SetManualMouseDown(onScreen);
    PickBeeAt(control, point);
}

/// Returns where the stick has put the cursor; a mouse that moved it counts from the next frame.
Vec2 KeyBeeController::MoveFreeCursor() {
    const Camera& camera = *Camera::Main();
    const Vec2 lowest = camera.ScreenToWorld(Vec2(0.f)), highest = camera.ScreenToWorld(Vec2(Screen::Size()));
    Transform& cursor = *_cursor->GetTransform();
    const Vec2 point = glm::clamp(cursor.Position2D() + Stick() * _cursorSpeed * Time::Delta(), lowest, highest);
    cursor.SetPosition(point);

    // Compared as a squared length: a move of (2, 1) pixels gives 5 and is ignored, (2, 2) gives 8
    // and takes over.
    const Vec2 mouseMove = Input::MousePosition() - std::exchange(_previousMousePos, Input::MousePosition());
    if (glm::dot(mouseMove, mouseMove) > kLeastMouseMove) {
        cursor.SetPosition(camera.ScreenToWorld(Input::MousePosition()));
        _cursor->SetAlpha(0.f);
        Screen::SetCursorVisible(true);
    }
    // Comes after the mouse check, so when both move in one frame the stick decides what is
    // visible.
    if (Stick() != Vec2(0.f)) {
        _cursor->SetAlpha(1.f);
        Screen::SetCursorVisible(false);
    }
    return point;
}

void KeyBeeController::PickBeeAt(GameControl& control, Vec2 point) {
    _cursor->SetSprite(_cursorWhite);
    for (const char* colour : {Tags::BLUE, Tags::RED}) {
        BeeScript* bee = control.GetBeeScript(colour);
        // A missing bee is skipped, and a distance of exactly 2.8 is already out of reach. With
        // both bees in reach, the later one sets the sprite.
        if (!bee || glm::distance(bee->GetTransform()->Position2D(), point) >= CursorInteractDistance) continue;
        _cursor->SetSprite(bee->IsBlue() ? _cursorBlue : _cursorRed);
        if (Input::Pressed("Enter") && control.GetCanDraw()) bee->OnSelected(true);
    }
}

void KeyBeeController::HandleMovement(GameControl& control) {
    if (_eraser && Input::Released("StopSelection")) _eraser->SetManualMouseUp(Vec2(0.f));
    if (Input::Pressed("StopSelection")) return Cancel(control);

    BeeScript& bee = CurrentBee(control);
    if (IsDeflected(Stick())) {
        // The exchange comes last in the condition, so the mark is used up only when the path can
        // really begin. IsDrawing is then read again, because the selection may have just changed
        // it.
        if (!bee.IsDrawing && control.GetCanDraw() && std::exchange(_isTempSelected, false)) bee.OnSelected(true);
        if (bee.IsDrawing) DrawWith(bee, Stick());
    }
    if (!Input::Pressed("EndPath")) return;
    // "EndPath" has two meanings, and Play is tried first; the pen is lifted only when the level
    // cannot start yet.
    if (MayPlay(control)) {
        _isTempSelected = false;
        control.Play();
    } else if (bee.IsDrawing) {
        bee.LiftPen();
        _isTempSelected = false;
    }
}

void KeyBeeController::Cancel(GameControl& control) {
    for (BeeScript* bee : control.bees) {
        bee->SetBeeSelectedGlow(false);
        // Finished paths survive a cancel; only bees without a valid path are deselected.
        if (!bee->isValidPath) bee->OnDeSelected(true, true);
    }
    _selectedBeeId = 0;
    _isTempSelected = false;
}

void KeyBeeController::DrawWith(BeeScript& bee, Vec2 stick) {
    // The first point lies exactly on the path's end, with no step added. After that, full
    // deflection over a 0.02 s frame adds 12 * 0.02 = 0.24 units.
    const Vec2 step = bee.TouchPositions().empty() ? Vec2(0.f) : stick * _drawSpeed * Time::Delta();
    Vec3 reached;
    bee.AddManualPoint(bee.PathEnd() + WithZ(step), reached);
    // When the path was too long and is gone, this puts the cursor back on the bee, ready for the next try.
    _cursor->GetTransform()->SetPosition(Vec2(bee.PathEnd()));
    Screen::SetCursorVisible(false);
}

BeeScript& KeyBeeController::CurrentBee(GameControl& control) const {
    return *control.bees[static_cast<size_t>(_selectedBeeId) % control.bees.size()];
}

}  // namespace game
