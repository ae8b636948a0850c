/// An ending that pulls the camera far back, until the level is one leaf on a branch, and turns to the next leaf.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class LeafTransitionScript : public Component {
public:
    static void Describe(Fields<LeafTransitionScript>& fields);

    /// Without `shouldTransitionLevel` it ends in white, and does not turn to the next leaf.
    Sequence BeginTransition(int currentLevelNumber, bool shouldTransitionLevel = true);
    /// Gilds the three small leaves of a starred level, and withers those of one without. Returns the stars.
    int SetStars(float transitTime = 0.f);
    int Stars() const { return _starsInLevel; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Prepare(int currentLevelNumber);
    void AppendPullBack(const Sequence& sequence, float cameraSize);
    void AppendTurn(const Sequence& sequence, float cameraSize);
    void Wither(SpriteRenderer& leaf) const;

    Ref<SpriteRenderer> _leaf1, _leaf2, _leaf3;
    Ref<SpriteRenderer> _leaf0Base;
    Ref<Text> _leaf0Text, _leaf1Text;
    MaterialPtr _distortMaterial;
    int _starsInLevel = 0;
    bool _isTransitioning = false;
    Sequence _runningSequence;
};

}  // namespace game
