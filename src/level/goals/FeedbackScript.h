/// The tip of a bee's pen: a trigger that the bee moves along the path being drawn, lighting up what it touches.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
}

namespace game {

class BeeScript;
class IHighlightable;

/// On a child of the bee that is named "Feedback" followed by the bee's tag.
class FeedbackScript : public Component {
public:
    /// The pen tip's own trigger, which the bee enables while it is drawn.
    CircleCollider* Collider() const { return col2d; }

    void ActivateHighlight(Object* target);
    void DeactivateHighlighted();
    /// A path let go on a yellow crystal earns a word about where paths end.
    void OnDrawReleasedBee(BeeScript* releasedBee);

    Ref<BeeScript> bee;
    bool touchingYellowCrystal = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Ref<CircleCollider> col2d;
    Ref<CircleCollider> beeCol2d;
    std::vector<Ref<IHighlightable>> highlighted;
};

}  // namespace game
