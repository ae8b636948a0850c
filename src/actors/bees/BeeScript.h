/// A bee: the player draws its path, and at Play it walks it.
#pragma once

#include <vector>

#include "actors/bees/BeeShield.h"
#include "actors/bees/DrawingSound.h"
#include "actors/bees/path/PathLine.h"
#include "level/objects/IRestartable.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
class LineRenderer;
class SpriteRenderer;
class TrailRenderer;
struct Touch;
}  // namespace engine

namespace game {

class AmplifyScript;
class BeeWalkTrail;
class EndPointScript;
class FeedbackScript;
class IActiveAbility;
class KeyBeeController;

/// A bee is idle, then drawn (selected, `IsDrawing`), then ready (`isValidPath`), then walking (`IsMoving`). Its tag is
/// its colour. Drawing is in BeeDrawing.cpp, walking in BeeWalking.cpp, and the rest of its life in BeeScript.cpp.
class BeeScript : public LevelSerializable, public IRestartable {
public:
    /// The eight facings, as animators take them in their int "direction".
    enum class Direction { UP, UP_RIGHT, RIGHT, DOWN_RIGHT, DOWN, DOWN_LEFT, LEFT, UP_LEFT, NONE };

    struct State : BaseRestartState {
        using BaseRestartState::BaseRestartState;
        bool haveShield = false;
    };

    /// World units between the points of a finished walk path.
    static constexpr float curveLineSegment = 0.01f;
    /// A touch within this many world units of an unfinished path's end takes the path up again.
    static constexpr float MaxStartDrawDistance = 2.f;
    static constexpr float SHIELD_DOWN_DELAY_DURATION = 0.3f;

    static void Describe(Fields<BeeScript>& fields);

    /// The sector that `dir` points into, with `refAxis` as up: 30 degrees wide on the axes, 60 on the diagonals.
    static Direction GetDirectionFromFacing(Vec3 dir, Vec3 refAxis = {0.f, 1.f, 0.f});

    bool haveShield = false;
    bool canMove = true;       ///< When false the bee neither draws nor walks.
    float pathCostMult = 1.f;  ///< Cost of one world unit of path.
    bool selected = false;     ///< Only carried by level files; the game controller knows who is selected.
    bool IsMoving = false;
    float speed = 2.f;  ///< World units a second.
    bool IsDrawing = false;
    bool reverse = false;      ///< Walks its path backwards.
    float animateSpeed = 2.f;  ///< Repeats of the dash pattern that pass along the line each second.
    float clashDmg = 100.f;    ///< Only carried by level files.
    bool isValidPath = false;  ///< The path ends on one of the bee's crystals.

    /// While drawing, the cost so far; while walking, the cost of what is still ahead.
    float pathCost = 0.f;
    int MaxPathCost = 500;
    float OriginalSpeed = 0.f;
    std::vector<Ref<EndPointScript>> EndPoints;  ///< The crystals of this bee's colour.
    Ref<EndPointScript> DestEndPoint;            ///< The one that the path ends on.

    Event<BeeScript*, bool /*isFirstTouch*/> OnDrawBegin;
    Event<BeeScript*, bool /*always false*/> OnDrawResetPath;
    Event<BeeScript*, bool /*switchPerformed*/> OnSwitchCharacter;
    Event<BeeScript*, Vec3 /*previous*/, Vec3 /*current*/, bool /*pointAdded*/> OnDrawUpdate;
    Event<BeeScript*, bool /*isColouringLevel*/> OnDrawEnd;
    Event<BeeScript*> OnPathErase;
    Event<BeeScript*> OnReachedEnd;
    Event<BeeScript*> OnDrawReleased;
    Event<BeeScript*> OnDeath;

    int SerializableOrder() const override { return 1000; }
    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;

    bool IsBlue() const;
    bool IsWorldSelect() const { return _isWorldSelect; }
    bool HasOneEndPoint() const { return _hasOneEndPoint; }
    SpriteRenderer* BeeSprite() const { return _beeSprite; }
    Animator* BeeAnimator() const { return _beeAnimator; }
    BeeWalkTrail* WalkTrail() const { return _beeWalkTrail; }
    LineRenderer* LineRender() const { return _line.Renderer(); }
    FeedbackScript* PenTip() const { return _beeFeedback; }

    // Selecting.

    /// Makes this the bee being drawn.
    void OnSelected(bool resetPath);
    /// Stops drawing this bee; with `reset`, throws its path away. Nothing happens unless it is the selected one.
    void OnDeSelected(bool reset, bool decolourWorld);
    void SetBeeSelectedGlow(bool on);
    void EnableDrawing();
    void DisableDrawing();
    bool GetCanDraw() const;

    // Drawing.

    void TouchBegin(Vec3 worldPos);
    /// Takes one straight step towards `pos`, stopping short of an obstacle. False when that passed the level's limit
    /// and the path was thrown away.
    bool AddPointIfValid(Vec3 pos, Vec3& resultingPos);
    /// For the keyboard and gamepad pen: starts the path when there is none, and draws it on to the point.
    bool AddManualPoint(Vec3 pointWorldPosition, Vec3& resultingPos);
    /// Ends a stroke, and the path too when one of the bee's crystals lies under that screen position.
    void TouchEnd(Vec2 screenPos);
    /// Ends the stroke where the path ends, and resamples the path.
    void LiftPen();
    /// Closes the path in front of the crystal at `endPt`, unless an obstacle is in the way.
    void OnPathEnd(Vec3 endPt);
    /// Resamples the walk points into steps of `curveLineSegment`.
    void ProcessCurve();
    /// Installs a saved path, whose last point is the one in front of its crystal, or a partial one.
    void SetTouchPositions(std::vector<Vec3> newTouchPositions, std::vector<Vec3> displayPositions, bool isPartialPath);
    /// Cuts the path at a walk point, and hands it to the finger that is down.
    void ErasePath(int pathIndex);
    void ResetPath();
    void EnableDrawingSound() { _drawingSound.FadeIn(_drawingLoopSource); }
    void DisableDrawingSound() { _drawingSound.FadeOut(_drawingLoopSource); }

    void RunOnDrawBegin(bool isFirst) { OnDrawBegin(this, isFirst); }
    void RunOnDrawResetPath();
    void RunOnDrawUpdate(Vec3 previous, Vec3 current, bool pointAdded) {
        OnDrawUpdate(this, previous, current, pointAdded);
    }
    void RunOnDrawEnd(bool isColouringLevel) { OnDrawEnd(this, isColouringLevel); }
    void RunOnSwitchCharacter(bool switchPerformed) { OnSwitchCharacter(this, switchPerformed); }

    // The path.

    /// The points that the bee walks.
    const std::vector<Vec3>& TouchPositions() const { return _touchPositions; }
    /// The points as they were drawn, which the line shows.
    const std::vector<Vec3>& DisplayTouchPositions() const { return _line.Points(); }
    /// The last point drawn, or the bee's own position.
    Vec3 PathEnd() const;
    /// What Play charges for the path.
    float CostBeforePlay() const { return _costBeforePlay; }
    float GetPathDistance() const { return _costBeforePlay / pathCostMult; }
    float GetPathCostFraction() const { return 1.f - pathCost / static_cast<float>(MaxPathCost); }
    int CalculatePathCost() const;
    /// The distance to the nearest point of the path, and its index; the largest float when there is no path.
    float ClosestPathPointFromPoint(Vec3 refPt, int& pathIndex, bool fromDisplay) const;

    // Crystals.

    void InitEndPoints();
    void RefreshEndpoint();
    void MuteCrystal(const std::string& crystalType);
    void UnmuteCrystal(const std::string& crystalType);

    // Walking.

    void ChangeSpeed(float factor) { speed *= factor; }
    void RevertToOriginalSpeed() { speed = OriginalSpeed; }
    void ForceResetDestination();
    /// Faces the player, as a waiting bee does.
    void SetDirection();
    int GetDirection() const;
    Routine PlayFootsteps();

    bool HasActiveAbility() const { return _activeAbility; }
    void ActivateActive();
    void DeactivateActive();

    // Shields and death.

    float ShieldDownDuration() const;
    void ShieldUp();
    void ShieldDown();
    /// An unseen shield for the moment after a hit, so that the same enemy does not strike twice.
    void TempShield();
    void GameOver();
    void ExplodeBee();

    // Looks.

    void EnableParticle();
    void EnableLineRender() { _line.SetVisible(true); }
    void DisableLineRender() { _line.SetVisible(false); }
    void ToggleLineRenderer() { _line.SetVisible(!_line.IsVisible()); }
    void SetTrailRendererVisibility(bool isVisible);
    void SetTrailParticlesVisibility(bool isVisible);
    void ClearTrail();
    /// Clears the trail and keeps it away for half a second, so that a jump leaves no streak.
    void ResetTrail();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void StandOnStartPoint();
    void BindAbilityButton();
    void HighlightCrystals(bool on);
    void SetDepthSorting(bool on);

    void DrawStep();
    void FollowTouch(const Touch& touch);
    void StartPath();
    bool DrawTowards(Vec3 target);
    void AppendPoint(Vec3 point);
    void SetWalkPoints(std::vector<Vec3> points);

    void WalkStep();
    void Arrive();
    void Face(Direction direction);

    bool _isWorldSelect = false;  ///< Walks the level-select map instead of a level.
    bool _hasOneEndPoint = true;  ///< False for a bee that has no crystals to go to.
    float _shieldDownTimeOverride = -1.f;
    Ref<SpriteRenderer> _beeSelectedGlow;
    Ref<SpriteRenderer> _groundShadow;
    Ref<AudioSource> _drawingLoopSource;

    std::vector<Vec3> _touchPositions;
    int _destIndex = 0;  ///< The walk point that the bee is heading for.
    float _costBeforePlay = 0.f;
    bool _fingerHeld = false;  ///< The touch that is down belongs to the drawing.
    std::optional<State> _savedState;

    PathLine _line;
    BeeShield _shield;
    DrawingSound _drawingSound;
    Ref<SpriteRenderer> _beeSprite;
    Ref<Animator> _beeAnimator;
    Ref<FeedbackScript> _beeFeedback;
    Ref<AmplifyScript> _drawInput;
    Ref<TrailRenderer> _trailRenderer;
    Ref<BeeWalkTrail> _beeWalkTrail;
    Ref<IActiveAbility> _activeAbility;
    Ref<KeyBeeController> _keyBeeController;
    Ref<Object> _dummyFingerHelper;
};

}  // namespace game
