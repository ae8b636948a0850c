/*
 * Simulates particles and draws each as a rectangle. `Restart` resets the clock; each late update
 * then goes through `Advance`, which moves and ages the particles, removes the dead and lets
 * `EmitDuring` add new ones. The random values are drawn at birth in `NewParticle`, so `Draw` only
 * computes from them and the age. World-space particles keep the place and angle of their birth,
 * while the others follow the emitter at drawing time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GradientCodec.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.2f;  // Seconds.
constexpr float kSwayRate = 2.f;      // Radians a second.

/// Each system in a run gets the next seed, so a run repeats exactly.
std::uint32_t systemsMade = 0;
const FrameTask forgetSystems{Phase::Reset, [] { systemsMade = 0; }};

Vec2 Turned(Vec2 v, float degrees) {
    const Vec2 turn = DirectionFromAngle(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

float ScaleOf(const Transform& transform) {
    return glm::length(Vec3(transform.LocalToWorld()[0]));
}

float AngleOnScreen(const Transform& transform) {
    return AngleOf(Vec2(transform.LocalToWorld()[0]));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem, Renderer);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Add("playOnEnable", &Self::PlayOnEnable)
        .Add("loops", &Self::Loops)
        .Add("prewarm", &Self::Prewarm)
        .Add("startDelay", &Self::StartDelay)
        .Add("duration", &Self::Duration)
        .Add("playbackSpeed", &Self::PlaybackSpeed)
        .Add("burst", &Self::Burst)
        .Add("rate", &Self::Rate)
        .Add("maxParticles", &Self::MaxParticles)
        .Add("box", &Self::Box)
        .Add("fillsView", &Self::FillsView)
        .Add("radius", &Self::Radius)
        .Add("direction", &Self::Direction)
        .Add("spread", &Self::Spread)
        .Add("flatten", &Self::Flatten)
        .Add("worldSpace", &Self::WorldSpace)
        .Add("lifetime", &Self::Lifetime)
        .Add("startSpeed", &Self::StartSpeed)
        .Add("startSize", &Self::StartSize)
        .Add("startRotation", &Self::StartRotation)
        .Add("startColor", &Self::StartColor)
        .Add("secondStartColor", &Self::SecondStartColor)
        .Add("sprites", &Self::Sprites)
        .Add("gravity", &Self::Gravity)
        .Add("drag", &Self::Drag)
        .Add("spin", &Self::Spin)
        .Add("orbit", &Self::Orbit)
        .Add("sway", &Self::Sway)
        .Add("tumble", &Self::Tumble)
        .Add("faceVelocity", &Self::FaceVelocity)
        .Add("colorOverLifetime", &Self::ColorOverLifetime)
        .Add("sizeOverLifetime", &Self::SizeOverLifetime)
        .Action("Play", &Self::Play)
        .Action("Stop", &Self::Stop)
        .Action("Emit", &Self::Emit);
}

template <class Action>
void ParticleSystem::ForSelfAndBelow(Action action) {
    for (ParticleSystem* system : GetObject()->GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        action(*system);
    }
}

void ParticleSystem::Play() {
    ForSelfAndBelow([](ParticleSystem& system) {
        // A paused system carries on where it was, one that is emitting is left alone, and a
        // stopped one starts afresh.
        if (!std::exchange(system._paused, false) && !system._emitting) system.Restart();
    });
}

void ParticleSystem::Stop() {
    ForSelfAndBelow([](ParticleSystem& system) { system._emitting = system._paused = false; });
}

void ParticleSystem::Pause() {
    // An idle system is not marked, or the next `Play` would only lift the pause and not start it.
    ForSelfAndBelow([](ParticleSystem& system) { system._paused = system._emitting || !system._particles.empty(); });
}

void ParticleSystem::Clear() {
    ForSelfAndBelow([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) _particles.push_back(NewParticle());
}

void ParticleSystem::OnCreate() {
    std::seed_seq seed{++systemsMade};
    _random.seed(seed);
}

void ParticleSystem::OnEnable() {
    if (PlayOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _emitting = _paused = false;
    _particles.clear();
}

// Emission waits for the late update, so that whoever made the system can still colour and place it.
void ParticleSystem::OnLateUpdate() {
    if (_paused || (!_emitting && _particles.empty())) return;
    if (std::exchange(_needsPrewarm, false)) {
        // With a longest lifetime of 0.5 this takes three steps, to 0.6 seconds of simulated time.
        for (float warmed = 0.f; warmed < Lifetime.max; warmed += kPrewarmStep) Advance(kPrewarmStep);
    }
    Advance(Time::Delta() * PlaybackSpeed);
}

void ParticleSystem::Restart() {
    _emitting = true;
    _needsPrewarm = Prewarm;
    _time = _owed = 0.f;
    _burstsFired = 0;
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay gives the same loss however the time is cut up: two steps of 0.1 slow a
    // particle as much as one of 0.2.
    const float kept = std::exp(-Drag * seconds);
    const Vec2 orbit = DirectionFromAngle(Orbit * seconds);
    // The columns are the turned x and y axes. Velocity and offset both turn by it, so particles
    // circle their origin.
    const glm::mat2 turn(orbit, Vec2(-orbit.y, orbit.x));
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = turn * (particle.velocity * kept + Gravity * seconds);
        particle.offset = turn * particle.offset + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emission, so that the dead do not count against `MaxParticles`. It also keeps
    // age below lifetime for `Draw`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) EmitDuring(seconds);
}

void ParticleSystem::EmitDuring(float seconds) {
    _time += seconds;
    const float playing = _time - StartDelay;
    if (playing < 0.f) return;

    // Counts the loops begun so far: 5 seconds into loops of 2 gives 3. The burst fires when this
    // number grows, and once only even if a step spans several loops.
    const int loopsBegun = Loops && Duration > 0.f ? static_cast<int>(playing / Duration) + 1 : 1;
    if (std::exchange(_burstsFired, loopsBegun) < loopsBegun) Emit(Burst);

    const Camera* camera = FillsView ? Camera::Main() : nullptr;
    // Fractions carry over to the next step: a rate of 10 over 0.25 seconds owes 2.5, so 2 come
    // out and 0.5 waits. When filling the view, the rate grows with the camera's aspect.
    _owed += Rate * seconds * (camera ? camera->Aspect() : 1.f);
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    // Decided after emitting, so the step that passes `Duration` still gives its share.
    _emitting = Loops || playing < Duration;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Transform& transform = *GetTransform();
    const float emitterAngle = WorldSpace ? AngleOnScreen(transform) : 0.f;
    const auto inSquare = [this] { return Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}; };
    // Spread is centred: direction 90 with spread 40 gives 70 to 110. `Flatten` scales y before
    // the emitter's turn, and the result is not made unit length again, so speed and radius change
    // with it.
    const Vec2 direction =
        Turned(DirectionFromAngle(Direction + Spread * Pick({-0.5f, 0.5f})) * Vec2(1.f, Flatten), emitterAngle);
    const Gradient& colors = !SecondStartColor.stops.empty() && Pick({0.f, 1.f}) < 0.5f ? SecondStartColor : StartColor;

    Vec2 origin = WorldSpace ? transform.Position2D() : Vec2(0.f);
    if (const Camera* camera = FillsView ? Camera::Main() : nullptr)
        origin = camera->ViewportToWorld(inSquare() + 0.5f);
    const Vec2 inBox = Turned(Box * inSquare(), emitterAngle);
    // The fields are filled in this order, so moving or adding a `Pick` changes the sequence of
    // random numbers and what a repeated run looks like. The least lifetime keeps `Draw` from
    // dividing by zero.
    return {.origin = origin,
            .offset = inBox + direction * Pick(Radius),
            .velocity = direction * Pick(StartSpeed),
            .age = 0.f,
            .lifetime = std::max(Pick(Lifetime), 1e-3f),
            .size = Pick(StartSize),
            .rotation = Pick(StartRotation),
            .spin = Pick(Spin),
            .phase = Pick({0.f, 2.f * kPi}),
            .color = colors.At(Pick({0.f, 1.f}), Color::White()),
            .sprite = _random()};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const float scale = ScaleOf(*GetTransform());
    // World-space particles were turned in `NewParticle`; turning them here again would double the
    // angle.
    const float emitterAngle = WorldSpace ? 0.f : AngleOnScreen(*GetTransform());
    // The same for all, or large and small ones would fall into different batches.
    const float density = Sprites.empty() || !Sprites[0] ? 0.f : Sprites[0]->pixels.Size().x / (StartSize.max * scale);
    for (const Particle& particle : _particles) {
        const Sprite* sprite = Sprites.empty() ? nullptr : Sprites[particle.sprite % Sprites.size()].get();
        const float life = particle.age / particle.lifetime;
        // Taking away the sine of the phase makes the swing 0 at birth, so particles begin exactly
        // where they were emitted.
        const float swing = Sway * (std::sin(particle.phase + particle.age * kSwayRate) - std::sin(particle.phase));
        const Vec2 origin = WorldSpace ? particle.origin : GetTransform()->Position2D();
        const Vec2 centre = origin + Turned(particle.offset + Vec2(swing, 0.f), emitterAngle) * scale;

        // The sprite's upward axis is made to follow the velocity, so one moving straight up, at
        // 90 degrees, needs no turn.
        const float heading = FaceVelocity ? AngleOf(particle.velocity) - 90.f : 0.f;
        const Vec2 right = DirectionFromAngle(particle.rotation + heading + emitterAngle) * scale * particle.size *
                           SizeOverLifetime.At(life, 1.f);
        // Like a card turning about its upright axis: the width shrinks with the cosine and is
        // mirrored while that is negative. `Tumble` is in turns a second.
        const float face = Tumble == 0.f ? 1.f : std::cos(particle.phase + particle.age * Tumble * 2.f * kPi);
        // A particle's size is its width, so a sprite 2 wide and 3 tall gets a height of 1.5 times
        // that.
        const float tallness = sprite ? sprite->Size().y / sprite->Size().x : 1.f;
        list.SetTransform({Vec4(right * face, 0.f, 0.f), Vec4(-right.y, right.x, 0.f, 0.f) * tallness, Vec4(0.f),
                           Vec4(centre, 0.f, 1.f)});
        Paint paint = Paint::Of(sprite, &CurrentMaterial());
        paint.texelsPerUnit = density;
        list.AddRect(paint, {Vec2(-0.5f), Vec2(0.5f)}, paint.uvRect,
                     particle.color * ColorOverLifetime.At(life, Color::White()));
    }
}

}  // namespace engine
