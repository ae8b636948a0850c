/// An end crystal: the goal of a bee's path. Its tag is its colour.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "level/objects/IHighlightable.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
class GrayScaleEffect;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BeeScript;

/// The collider of its first child is the area in which a path may end.
class EndPointScript : public LevelSerializable, public IHighlightable {
public:
    static void Describe(Fields<EndPointScript>& fields);

    /// The crystals of one colour, as of the last refresh.
    static std::vector<EndPointScript*> GetEndPointsOfType(std::string_view type);
    static void RefreshEndpointList();
    /// Has every whole crystal pulse twice.
    static void PingEndPoints();
    /// A whole crystal if there is one, else a breaking one, else null.
    static EndPointScript* GetUndestroyedCrystal();

    EndPointScript() : LevelSerializable(ObjectType::EndPoint) {}

    int SerializableOrder() const override { return 800; }
    void BeginPlay() override;
    void OnHighlight() override;
    void OnUnHighlight() override;

    /// Breaks the crystal. `callback` runs just before its object goes.
    void DestroyCrystal(std::function<void()> callback = {});
    /// Leaves a switched-off copy for a failed attempt to bring back.
    void SaveBeforeDestroy();
    /// Listens to the Play button of the open heads-up display.
    void ManualInit();
    /// A refused Play points at the crystals that are still waiting for a path.
    void OnClickPlay(bool ready);
    void ShowConnectedEffect(BeeScript* bee, bool isFirst);
    /// Grey, while the other colour's bee is being drawn.
    void Mute();
    void Unmute();

    bool isBeingDestroyed = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    BeeScript* OwnBee() const;
    void Pulse() const;

    static inline std::vector<Ref<EndPointScript>> _allEndPoints;

    Ref<Object> glow;
    Ref<Animator> endPointAnimator;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<GrayScaleEffect> _grayEffect;
    float _endPointReminderTimer = 0.f;
    float _endPointReminderInterval = 5.f;  ///< Seconds between the pulses while its bee is being drawn.
};

}  // namespace game
