/// Marks where the bee with the same tag begins. It is hidden in play.
#pragma once

#include "level/objects/IHighlightable.h"
#include "level/objects/LevelSerializable.h"

namespace engine {
class Animator;
}

namespace game {

class StartPointScript : public LevelSerializable, public IHighlightable {
public:
    static void Describe(Fields<StartPointScript>& fields);

    /// The first marker with that bee's tag that no bee has started from yet, now this bee's; null when there is none.
    /// Markers hide themselves, so this looks at hidden ones too, though not inside anything else that is switched off.
    static StartPointScript* ClaimFor(Object* bee);

    Vec3 beeSpawnOffset{0.5f, -0.3f, 0.f};
    Vec3 originalScale{1.f};
    Vec3 glowOrigScale{1.f};
    Ref<Animator> animator;
    Ref<Object> glow;
    Ref<Object> RelatedBee;

    int SerializableOrder() const override { return 700; }
    void BeginPlay() override;
    void OnHighlight() override;
    void OnUnHighlight() override;

    // The portal, for a scene that shows the marker and animates it.
    void StartSequence(Object* bee);
    void FinishClosing();
    void EndSequence();

private:
    void OnCreate() override;
    Transform* GlowTransform() const { return glow ? glow->GetTransform() : nullptr; }

    bool _hidItself = false;  ///< False for the marker of a level that was read in advance and is still off.
    bool _claimed = false;
};

}  // namespace game
