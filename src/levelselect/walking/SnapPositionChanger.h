/// Brings the walking menu's bee, which is on its object, to whichever world the scroller stops at.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class SnapPositionChanger : public Component {
public:
    void OnReachSnap(int snapIndex, Vec3 snapPoint);
    void KillFade() { _fadeTween.Complete(); }

private:
    void OnStart() override;

    Tween _fadeTween;
};

}  // namespace game
