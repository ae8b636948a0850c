/// The end of the last level: the Void breaks, the peak gives way to a bridge in the dawn sky, and the sun rises.
#pragma once

#include "level/ending/EndLevelTransitionAddon.h"

namespace engine {
class Animator;
class FourGradientEffect;
class SpriteRenderer;
}  // namespace engine

namespace game {

class VoidScript;

class PostFinalBossEndLevelAddon : public EndLevelTransitionAddon {
public:
    static void Describe(Fields<PostFinalBossEndLevelAddon>& fields);

    bool Begin() override;
    bool WillRun() override { return true; }
    bool CanFade() override { return false; }

private:
    void OnStart() override;

    Routine Aftermath();
    void ClearAwaySets() const;
    void ShowDawn() const;
    void RaiseSun() const;

    Ref<Object> _setHolders;  ///< The parent of the puzzle sets.
    Ref<Object> _sun;         ///< Optional, like the light and the boss.
    Ref<Transform> _sunPoint, _cameraPoint;
    Ref<Animator> _lightAnimator;
    Ref<SpriteRenderer> _mainBackground, _bridgeRenderer;
    Ref<FourGradientEffect> _postGameGradient;
    std::string _storyLevel;
    Ref<VoidScript> _boss;
};

}  // namespace game
