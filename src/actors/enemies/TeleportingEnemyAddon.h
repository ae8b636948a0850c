/// Pairs two enemies that take turns: as one's path ends it sinks into a hole, and the other rises from another.
#pragma once

#include <array>
#include <optional>

#include "engine/render/Sprite.h"
#include "level/objects/IRestartable.h"
#include "level/objects/LevelSerializable.h"

namespace game {

class GenericEnemyScript;
class WaypointFollower;

/// Sits on the enemy that goes first.
class TeleportingEnemyAddon : public LevelSerializable, public IRestartable {
public:
    struct Turn {
        bool _selfEnabled = true;       ///< It is this enemy's turn, or about to be.
        std::optional<float> handOver;  ///< Seconds until the one whose turn it is takes over.
    };

    struct State : BaseRestartState {
        Turn turn;
    };

    static void Describe(Fields<TeleportingEnemyAddon>& fields);

    static void TurnEnemyOn(Object* enemy) { SwitchEnemy(enemy, true); }
    static void TurnEnemyOff(Object* enemy) { SwitchEnemy(enemy, false); }
    static void EnableEnemyCollision(Object* enemy) { SwitchCollision(enemy, true); }
    static void DisableEnemyCollision(Object* enemy) { SwitchCollision(enemy, false); }
    /// Shows the follower's enemy and sends it on its way.
    static void StartMover(WaypointFollower* targetMover);

    int SerializableOrder() const override { return -80; }
    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;

    WaypointFollower* EnemyToToggle() const { return _enemyToToggle; }
    /// From the end of its path until its partner has taken over.
    bool IsEnemyFadingOut(const GenericEnemyScript* enemy) const { return _turn.handOver && enemy == Resting(); }
    bool IsSelfFadingOut() const { return IsEnemyFadingOut(_enemyScript); }
    bool IsOtherFadingOut() const { return IsEnemyFadingOut(_otherEnemyScript); }

private:
    static void SwitchEnemy(Object* enemy, bool on);
    static void SwitchCollision(Object* enemy, bool on);

    void OnCreate() override;
    void OnUpdate() override;

    GenericEnemyScript* Active() const { return _turn._selfEnabled ? _enemyScript : _otherEnemyScript; }
    GenericEnemyScript* Resting() const { return _turn._selfEnabled ? _otherEnemyScript : _enemyScript; }
    void BeginHandOver(bool toSelf);
    void OpenHoles();
    void FinishHandOver();

    Ref<WaypointFollower> _enemyToToggle;
    float _teleportDelay = 0.f;  ///< Seconds for one hand-over.

    SpritePtr _holeSprite;
    Ref<GenericEnemyScript> _enemyScript, _otherEnemyScript;
    Turn _turn;
    std::array<Ref<Object>, 2> _twirls;
    std::optional<State> _savedState;
};

}  // namespace game
