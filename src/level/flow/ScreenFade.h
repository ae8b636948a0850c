/// The full-screen image that covers scene changes and game overs. While it fades, other input is blocked.
#pragma once

#include "core/Singleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

/// Put the template "Prefabs/Level/ScreenFade" in a scene. Two fades never run together: each operation first jumps
/// the running one to its end, so its callback always runs, early if need be. Callbacks may be empty.
class ScreenFade : public Singleton<ScreenFade> {
public:
    static void Describe(Fields<ScreenFade>& fields);

    /// Ties the fader's canvas to the current main camera.
    void Initialize();

    /// With `fadeSound`, the sound fades out as the screen is covered, or in as it clears.
    Sequence FadeToBlack(TweenCallback callback, float fadeDuration, bool fadeSound = false);
    Sequence FadeToClear(TweenCallback callback, float fadeDuration, bool fadeSound = false,
                         bool fadeFromCurrentAlpha = false, Ease fadeEase = kDefaultEase);
    /// From transparent, unless `useCurrentAlpha` shows the colour at once. `independentUpdate` lets the sound's fade,
    /// and only that, run while the game is paused.
    Sequence FadeToColour(Color colour, TweenCallback callback, float fadeDuration, bool fadeSound = false,
                          bool useCurrentAlpha = false, bool independentUpdate = false);
    /// The same, with the colour as its four parts.
    Sequence FadeToColour(float r, float g, float b, float a, TweenCallback callback, float fadeDuration,
                          bool fadeSound = false, bool useCurrentAlpha = false, bool independentUpdate = false);
    /// From transparent to the alpha `value`, in the colour that the fader has.
    Sequence FadeTo(float value, TweenCallback callback, float fadeDuration);
    /// Clears the screen from the colour that the last scene faded to.
    Sequence FadeFromLastColour(float duration, bool fadeSound = false);

    /// An opaque colour also shows the image.
    void SetFadeColour(Color color);
    /// 0 also switches the fader off.
    void SetFaderAlpha(float alpha);
    void SetFaderImageAvailability(bool available);
    void StopAll();
    bool IsFading() const;

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }

    void CompleteRunningFade();
    Sequence Cover(float alpha, TweenCallback callback, float duration);
    Sequence Uncover(TweenCallback callback, float duration, Ease ease);

    bool _disableOnAwake = true;
    Ref<Image> fadeImage;
    Ref<Canvas> _canvas;
    Sequence _existingSequence;  ///< The fade started last.
};

}  // namespace game
