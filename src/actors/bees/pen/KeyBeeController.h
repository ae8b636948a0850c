/// The pen for keyboard and gamepad: a cursor that picks a bee, draws its path, and presses Play.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "level/objects/IngameInitializable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BeeScript;
class GameControl;
class PathEraser;

class KeyBeeController : public IngameInitializable {
public:
    /// How near to a bee, in world units, the cursor can pick it.
    static constexpr float CursorInteractDistance = 2.8f;

    static void Describe(Fields<KeyBeeController>& fields);

    /// The cursor's place on the screen, each frame in which it is free.
    Event<Vec3> OnCursorUpdate;

    void OnInitialize() override;
    void OnPostRestart() override {}

    void SetToBee(BeeScript* bee);
    /// Marks the next bee; the next movement starts its path.
    void SwitchCharacter();
    /// Hides or shows the cursor, or with no value flips it.
    void ToggleUi(std::optional<bool> hide);
    void RunCursorUpdate(Vec3 cursorPos) { OnCursorUpdate(cursorPos); }
    void ClearTempSelection() { _isTempSelected = false; }

private:
    // World units a second at full deflection.
    static constexpr float _drawSpeed = 12.f;
    static constexpr float _cursorSpeed = 14.f;

    void OnStart() override;
    void OnUpdate() override;

    void HandleCursor(GameControl& control);
    Vec2 MoveFreeCursor();
    void PickBeeAt(GameControl& control, Vec2 point);
    void HandleMovement(GameControl& control);
    void Cancel(GameControl& control);
    void DrawWith(BeeScript& bee, Vec2 stick);
    BeeScript& CurrentBee(GameControl& control) const;

    Ref<SpriteRenderer> _cursor;
    SpritePtr _cursorWhite, _cursorBlue, _cursorRed;

    bool _initialized = false;
    int _selectedBeeId = 0;
    bool _isTempSelected = false;  ///< A switch has marked the bee, but its path is not begun.
    bool _cursorPlaced = false;
    bool _wasPaused = false;
    Vec2 _previousMousePos{0.f};
    Ref<PathEraser> _eraser;
};

}  // namespace game
