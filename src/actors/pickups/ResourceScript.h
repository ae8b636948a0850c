/// A small crystal that a walking bee collects. It adds to the point pool, and the yellow one is the level's star.
#pragma once

#include <optional>

#include "actors/GlowingObject.h"
#include "engine/tween/Tween.h"
#include "level/objects/IRestartable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Tagged "Resource" it is for either bee; tagged "BlueResource" or "RedResource", for that bee alone.
class ResourceScript : public GlowingObject, public IRestartable {
public:
    enum class ResourceType { SMALL, MEDIUM, LARGE };

    struct State : BaseRestartState {
        int _indicatorCount;
    };

    static void Describe(Fields<ResourceScript>& fields);
    ResourceScript() : GlowingObject(ObjectType::Resource) {}

    static inline int ResourcesCollected = 0;  ///< In this level.
    static inline bool CanGenerateIndicator = false;
    static void ResetIndicatorCount() { ResourcesCollected = 0; }

    ResourceType size = ResourceType::SMALL;
    int value = 0;  ///< Points before interest.

    void BeginPlay() override;
    void SaveState() override;
    void RestoreState() override;

    /// Shows one more crystal in the corner of the screen. With -1 it is counted too.
    void GenerateCollectedIndicator(int forcedIndicatorCount);
    void StartIdleAnimation();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsFor(const Object& bee) const;
    void Collect();
    Color BurstColour() const;
    void LeaveRestorableCopy();

    Ref<SpriteRenderer> _crystalSprite;
    Tween _idleSequence;
    bool _playerDestroyed = false;
    std::optional<State> _savedState;
};

}  // namespace game
