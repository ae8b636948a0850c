/// The great crystal at the heart of a chapter's circle, which bursts into a small one for each door.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

/// Its object has a sprite and a lens flare.
class ExplodingCrystalScript : public Component {
public:
    /// `callback` runs as the pieces set off.
    void Explode(TweenCallback callback);
    void Reset();

private:
    void Burst();
    void SendSmallCrystal(const Object& item, float angle, int index);

    std::vector<Ref<Object>> _smallCrystals;
};

}  // namespace game
