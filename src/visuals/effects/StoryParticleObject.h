/// The way into and out of a story: a gust of honeycomb cells that thickens to white, and clears again.
#pragma once

#include "core/Prelude.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

/// The static operations use the one that the scene has, and make one under the main camera if it has none.
class StoryParticleObject : public Component {
public:
    using SPCallback = std::function<void(StoryParticleObject*)>;

    static void Describe(Fields<StoryParticleObject>& fields);

    /// Whitens the screen; then `callback` runs, or `spCallback` when there is no `callback`.
    static StoryParticleObject* StartEffect(TweenCallback callback, SPCallback spCallback = {}, float speed = 1.f);
    /// Starts from white, and begins to clear after `delay` seconds, which is when `callback` runs.
    static StoryParticleObject* StartEffectMidpoint(float delay, TweenCallback callback, bool endWithParticles);
    /// Fades only the white.
    static Tween FadeTexture(float alpha, float duration);

    /// Fades the white away, with no particles.
    void End(float duration);
    /// Fades the white away while the gust blows on.
    void EndParticle(float duration);
    /// `End` after `delay` seconds; with a negative delay, when a start at that speed is over.
    StoryParticleObject* DelayedEnd(float endDuration, float delay = -1.f, float speed = 1.f);

    Image* Vignette() const { return _vignetteOverlay; }

private:
    static constexpr float _beginDuration = 2.95f;
    static constexpr float _midpointDuration = 2.4f;

    static StoryParticleObject* FindOrSpawn();
    static StoryParticleObject* SpawnStoryParticleObject();

    void Initialize();
    void ResetVignettePosition();
    void ResetParticles();
    void Begin(TweenCallback callback, SPCallback spCallback, float speed);
    void RunMidpoint(float speed);
    void SetSpeeds(float hollow, float filled);
    void FadeAway(float duration);

    Ref<ParticleSystem> _hollowParticleSystem, _filledParticleSystem;
    Ref<Image> _vignetteOverlay;
    Ref<Object> _fadeTextureObject;
    Ref<Image> _fadeTexture;
};

}  // namespace game
