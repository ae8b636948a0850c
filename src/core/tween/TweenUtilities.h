/// Ready-made tweens, and (from DelayedCalls.h) the delayed callbacks. Each tween starts at once and ends with its
/// target; durations are in seconds. An object's tree is the object and its active descendants.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/tween/DelayedCalls.h"
#include "engine/tween/Tweens.h"

namespace engine {
class AudioMixer;
class GoldShineEffect;
class GrayScaleEffect;
class LensFlare;
class Object;
class SpriteRenderer;
class Text;
class VignetteEffect;
}  // namespace engine

namespace game::TweenUtilities {

struct SpriteAlphaInfo {
    Ref<SpriteRenderer> _sprite;
    float _originalAlpha = 1.f;
};

using SpriteList = std::vector<Ref<SpriteRenderer>>;

/// Fades the tree's sprites, and its texts that stand in the world, all together. `outInfo` gains a record of each
/// sprite's alpha before the fade.
Sequence FadeAllSprites(Object* object, float newAlpha, float duration, std::vector<SpriteAlphaInfo>& outInfo,
                        const SpriteList& ignoredRenderers = {});
Sequence FadeAllSprites(Object* object, float newAlpha, float duration, const SpriteList& ignoredRenderers = {});
Sequence RestoreAllSpritesAlpha(const std::vector<SpriteAlphaInfo>& alphaInfo, float duration);

/// Fades the tree's images and texts. With a duration of 0 or less they are set at once, and the sequence is empty.
Sequence FadeAllImagesText(Object* object, float newAlpha, float duration);

/// Cross-fades from each child to the next, resting `interval` on each. The last stays.
Sequence FadeInSequence(Object* object, float newAlpha, float duration, float interval,
                        const SpriteList& ignoredRenderers = {});

/// Counts up from 0.
Sequence TweenNumberText(Text* text, int endValue, float duration);

/// Fades each character by itself, after a random delay and over `duration` give or take `durationSpread`.
Sequence DOCharFade(Text* text, float initialAlpha, float finalAlpha, float duration, float durationSpread,
                    float randomDelayMax);

/// In world units.
Tween MoveByOffset(Object* object, Vec3 offset, float duration);

/// Stretches a sliced sprite to that height and back.
Sequence DOBounceSizeY(SpriteRenderer* sprite, float maxSize, float duration);

/// Brings the main camera's blur effect in or out, if it has one.
void CameraTweenBlur(bool shouldBlur, float duration, float blurSize = 3.5f);

/// A parameter of a mixer that outlives the tween. The tween's id is the mixer's address, as text.
Tween DOFadeProperty(AudioMixer& mixer, const std::string& property, float endValue, float duration);

// One parameter of an effect. A null effect is ignored.
void DOAlpha(GoldShineEffect* effect, float endValue, float duration);
void DOGray(GrayScaleEffect* effect, float endValue, float duration);
void DOChromaticIntensity(VignetteEffect* effect, float endValue, float duration);
void DOAxialAberration(VignetteEffect* effect, float endValue, float duration);
void DOChromaticAberration(VignetteEffect* effect, float endValue, float duration);
void DOBlur(VignetteEffect* effect, float endValue, float duration);
void DOBlurSpread(VignetteEffect* effect, float endValue, float duration);
void DOLuminanceDependency(VignetteEffect* effect, float endValue, float duration);
void DOBlurDistance(VignetteEffect* effect, float endValue, float duration);
Tween DOBrightness(LensFlare* flare, float endValue, float duration);

}  // namespace game::TweenUtilities
