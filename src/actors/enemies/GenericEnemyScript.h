/// What every enemy has: it hurts the bees it touches, dies on meeting another, frosts over, and talks when tapped.
#pragma once

#include <optional>

#include "engine/ui/Handlers.h"
#include "level/objects/IRestartable.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TeleportingEnemyAddon;
class WaypointFollower;

class GenericEnemyScript : public LevelSerializable, public IRestartable, public PointerHandler {
public:
    struct State : BaseRestartState {
        bool _canKillEnemy;
        bool _canMove;
        bool _canDamagePlayer;
        float _frostRendererAlpha;
        bool _frostRendererEnabled;
    };

    static void Describe(Fields<GenericEnemyScript>& fields);
    GenericEnemyScript() : LevelSerializable(ObjectType::Enemy) {}

    int damage = 1;  ///< In units of the blanc bar, which is full at 1.
    bool CanMove = true;
    bool CanDamagePlayer = true;
    bool IsDying = false;
    bool CanTeleport = false;
    Ref<TeleportingEnemyAddon> Teleporter;

    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;
    void OnPointerDown(const PointerEvent&) override;
    /// Leaves the level for good: no checkpoint brings it back.
    virtual void Die();

    SpriteRenderer* EnemyRenderer() const { return _enemySprite; }
    SpriteRenderer* EnemyShadow() const { return _shadowSprite; }
    WaypointFollower* Follower() const { return _follower; }

    // Offered to a scene's events, which stop an enemy on its way and send it off again.
    void StartMovement();
    void StopMovement();
    void OnPlayBegin();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowJump();
    void UpdateFrost();
    void ShowFrost() const;
    std::string TapDialogId() const;

    static inline bool _hasPlayedDialogThisLevel = false;

    bool _canKillEnemy = true;
    Ref<SpriteRenderer> _enemySprite, _shadowSprite, _frostRenderer;
    Ref<Object> _track;  ///< Optional: the marks on the ground that show where it goes. They go when it does.
    std::string _speechDialogIdOverride;

    Ref<WaypointFollower> _follower;
    bool _frostRendererEnabled = false;
    float _frostRendererAlpha = 0.f;
    std::optional<State> _savedState;
};

}  // namespace game
