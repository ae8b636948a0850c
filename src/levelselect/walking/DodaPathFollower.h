/// The walking menu's second bee, which is only for show.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

namespace game {

class DodaPathFollower : public Component {
public:
    /// Keeps the trail away for half a second, so that a jump leaves no streak.
    void ResetTrail();
    void FollowPath() const { Log::Info("Following path"); }

private:
    void OnCreate() override;
    void OnUpdate() override { FollowPath(); }

    Ref<TrailRenderer> _trailRenderer;
};

}  // namespace game
