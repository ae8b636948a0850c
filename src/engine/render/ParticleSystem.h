/// Throws out short-lived sprites and moves them.
#pragma once

#include <random>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Lengths are local units and angles degrees. Of its object's rotation only the turn in the screen's plane counts.
/// Play, Stop, Pause and Clear also reach the systems below this one.
class ParticleSystem : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Carries on after a pause; otherwise starts from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Pause();
    void Clear();
    /// At once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting && !_paused; }
    bool IsPaused() const { return _paused; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// Seconds since it began to play.
    float PlaybackTime() const { return _time; }
    void SetPlaybackTime(float seconds) { _time = seconds; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) override;

    // When.
    bool PlayOnEnable = true;
    bool Loops = false;
    bool Prewarm = false;  ///< Starts as if it had been playing for a while.
    float StartDelay = 0.f;
    float Duration = 1.f;  ///< Seconds of emission, or of one loop.
    float PlaybackSpeed = 1.f;
    int Burst = 0;     ///< Particles at the start of each loop.
    float Rate = 0.f;  ///< Particles a second.
    int MaxParticles = 300;

    // Where, and which way.
    Vec2 Box{0.f};           ///< The size of the rectangle in which they appear.
    bool FillsView = false;  ///< Weather: they appear all over the main camera's view, and `Rate` is for a square one.
    Range Radius;            ///< How far along their direction they start.
    float Direction = 90.f;  ///< Anticlockwise from the x axis.
    float Spread = 360.f;    ///< The width of the fan round `Direction`.
    float Flatten = 1.f;     ///< Scales their start and speed in y: 0.5 lays a circle on the ground.
    bool WorldSpace = true;  ///< Whether they stay behind when the object moves.

    // How they start.
    Range Lifetime = 1.f;
    Range StartSpeed;
    Range StartSize = 1.f;  ///< Width.
    Range StartRotation;
    Gradient StartColor;             ///< Each takes a colour from anywhere along it...
    Gradient SecondStartColor;       ///< ...or, half the time, along this one when it has any stops.
    std::vector<SpritePtr> Sprites;  ///< Each takes one of them.

    // How they go on.
    Vec2 Gravity{0.f};
    float Drag = 0.f;           ///< The share of their speed lost each second, compounded.
    Range Spin;                 ///< A second.
    float Orbit = 0.f;          ///< Degrees a second round where they came from.
    float Sway = 0.f;           ///< How far they swing from side to side.
    float Tumble = 0.f;         ///< Turns a second about their own long axis, as a leaf falls.
    bool FaceVelocity = false;  ///< Their top points the way they fly.
    Gradient ColorOverLifetime;
    Curve SizeOverLifetime;

private:
    struct Particle {
        Vec2 origin;  ///< The emitter's place at its birth.
        Vec2 offset, velocity;
        float age, lifetime, size, rotation, spin, phase;
        Color color;
        size_t sprite;
    };

    void Restart();
    void Advance(float seconds);
    void EmitDuring(float seconds);
    Particle NewParticle();
    float Pick(Range range) { return Lerp(range.min, range.max, std::generate_canonical<float, 24>(_random)); }
    template <class Action>
    void ForSelfAndBelow(Action action);

    std::vector<Particle> _particles;
    /// Its own, so that adding an effect to a level does not change what else is drawn from the shared source.
    std::minstd_rand _random;
    float _time = 0.f;
    float _owed = 0.f;  ///< The fraction of a particle that `Rate` has earned so far.
    int _burstsFired = 0;
    bool _emitting = false;
    bool _paused = false;
    bool _needsPrewarm = false;
};

}  // namespace engine
