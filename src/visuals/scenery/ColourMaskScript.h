/// Reveals a building's coloured picture in strips that run down, or up, over its grey one.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Goes on a child of the building's sprite. See "Prefabs/Effects/ColourMask".
class ColourMaskScript : public Component {
public:
    enum class SpreadType { NORMAL, RANDOM, SINE };
    enum class AnimationType { FROMTOP, FROMBOTTOM };

    /// Seconds that a reveal takes, before `animationDelay` is added.
    static constexpr float maxAnimateDuration = 2.f;

    static void Describe(Fields<ColourMaskScript>& fields);

    /// At the end the building takes over the coloured look, and the mask removes itself.
    void AnimateMasks();

    bool isBackground = false;  ///< Its strips are revealed by their own animation.
    bool useParentSprite = true;
    SpritePtr spriteToUse;
    Template maskPrefab, backgroundMaskPrefab;  ///< A mask whose first child is an image.
    float maskInterval = 0.f;                   ///< A strip's width in the world; 0 for a single strip.
    std::vector<Ref<Object>> MaskGOList;
    SpreadType spreadType = SpreadType::RANDOM;
    AnimationType animationType = AnimationType::FROMTOP;
    float animationDelay = 0.f;
    float destroyMaskDelay = 0.f;
    MaterialPtr defaultMat;  ///< What the building is drawn with once it is revealed.

private:
    void OnCreate() override;

    void AddStrip(int index);
    float SecondsForStrip(int index) const;
    void HandOverToBuilding();

    Ref<SpriteRenderer> _building;
    SpritePtr buildingSprite;
    float height = 0.f;
    int noOfMasks = 3;
    Ref<Animator> anim;
};

}  // namespace game
