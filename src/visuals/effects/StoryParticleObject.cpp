/*
 * Runs the gust and its white cover on timers. A start clears old particles, makes sure that the
 * white image exists, plays the gust and schedules the steps that follow; `End` and `EndParticle`
 * both fade the white through `FadeAway`. The two particle systems, the vignette and the white
 * image are shared by all these steps, so a start resets the particles first, and a fade-away
 * stops a whitening that is still running.
 */
#include "visuals/effects/StoryParticleObject.h"

#include "core/constants/SortingLayers.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr char _prefabName[] = "Prefabs/Effects/StoryParticleSystem";
/// Beyond the upper left corner of the view, blowing to the right and a little downwards.
constexpr Vec3 _offset{-31.8f, 22.3f, 1.8203f};
constexpr Quat _rotation{0.4298082f, -0.4298082f, 0.5614846f, -0.5614846f};

constexpr int kFaderOrder = 102;
constexpr float kWhitenSeconds = 0.6f;
/// How long a story's opening runs the gust fast, to have it at full strength behind the white.
constexpr float kFastForwardSeconds = 0.8f;

void LogStep(std::string_view step, float delay) {
    Log::Info("[SPO] {}, Running after delay of {}, {:.2f}", step, delay, Time::UnscaledNow());
}

}  // namespace

REGISTER_COMPONENT(StoryParticleObject);

void StoryParticleObject::Describe(Fields<StoryParticleObject>& fields) {
    fields.Add("_hollowParticleSystem", &StoryParticleObject::_hollowParticleSystem)
        .Add("_filledParticleSystem", &StoryParticleObject::_filledParticleSystem)
        .Add("_vignetteOverlay", &StoryParticleObject::_vignetteOverlay);
}

StoryParticleObject* StoryParticleObject::StartEffect(TweenCallback callback, SPCallback spCallback, float speed) {
    StoryParticleObject* self = FindOrSpawn();
    self->ResetParticles();
    self->Begin(std::move(callback), std::move(spCallback), speed);
    return self;
}

// Two timers drive this. At 0.8 s `hold` brings both speeds back to normal, and at `delay` `clear`
// begins the fade and then runs `callback`. With a delay of 2 s the gust stands paused from 0.8 s
// to 2 s behind the white.
StoryParticleObject* StoryParticleObject::StartEffectMidpoint(float delay, TweenCallback callback,
                                                              bool endWithParticles) {
    StoryParticleObject* self = FindOrSpawn();
    self->ResetParticles();
    self->Initialize();
    self->_hollowParticleSystem->Play();
    self->SetSpeeds(6.f, 4.f);
    self->_fadeTexture->SetEnabled(true);
    self->_fadeTexture->SetAlpha(1.f);
    LogStep("Post setting fast playback", delay);

    const auto hold = [self, delay] {
        LogStep("Setting playback speed back", delay);
        self->SetSpeeds(1.f, 1.f);
        // After a shorter delay the gust is in view by now, and must not freeze there.
        if (delay >= kFastForwardSeconds) self->_hollowParticleSystem->Pause();
    };
    const auto clear = [self, delay, endWithParticles, callback = std::move(callback)] {
        LogStep("End called", delay);
        // With particles the white goes in 0.2 s and the gust plays on; without them the gust is
        // removed at once and the white takes 1 s.
        endWithParticles ? self->EndParticle(0.2f) : self->End(1.f);
        if (callback) callback();
    };
    TweenUtilities::RunAfterDelay(self, hold, kFastForwardSeconds);
    TweenUtilities::RunAfterDelay(self, clear, delay);
    return self;
}

Tween StoryParticleObject::FadeTexture(float alpha, float duration) {
    StoryParticleObject* self = FindOrSpawn();
    if (!self) return {};
    self->Initialize();
    self->_fadeTexture->SetEnabled(true);
    // The image stays enabled even after a fade to 0; `FadeAway` is what switches it off.
    return Tweens::Fade(self->_fadeTexture, alpha, duration);
}

void StoryParticleObject::End(float duration) {
    ResetParticles();
    FadeAway(duration);
}

void StoryParticleObject::EndParticle(float duration) {
    Log::Info("End particle called");
    FadeAway(duration);
    ParticleSystem* filled = _filledParticleSystem;
    // The filled cells must not wait out their usual delay when the gust resumes. The delay is put
    // back half a second later. A second call within that time reads 0 and schedules nothing, so
    // the first call's timer still restores the real value.
    const float startDelay = std::exchange(filled->StartDelay, 0.f);
    _hollowParticleSystem->Play();
    if (startDelay > 0.f)
        TweenUtilities::RunAfterDelay(
            filled, [=] { filled->StartDelay = startDelay; }, 0.5f);
}

StoryParticleObject* StoryParticleObject::DelayedEnd(float endDuration, float delay, float speed) {
    // Only a negative delay selects the length of a start: at speed 2 that is 2.95 / 2 = 1.475 s.
    // A delay of 0 is taken as given.
    TweenUtilities::RunAfterDelay(
        this, [=, this] { End(endDuration); }, delay < 0.f ? _beginDuration / speed : delay);
    return this;
}

StoryParticleObject* StoryParticleObject::FindOrSpawn() {
    StoryParticleObject* existing = World::Find<StoryParticleObject>();
    return existing ? existing : SpawnStoryParticleObject();
}

StoryParticleObject* StoryParticleObject::SpawnStoryParticleObject() {
    const Camera* camera = Camera::Main();
    const Object* gust = Instantiate(Template{_prefabName}, {.parent = camera ? camera->GetObject() : nullptr});
    // The offset is relative to the camera, but the rotation is set in world terms. With no main
    // camera the gust has no parent, and the offset counts from the world's origin.
    gust->GetTransform()->SetLocalPosition(_offset);
    gust->GetTransform()->SetRotation(_rotation);
    return gust->Get<StoryParticleObject>();
}

void StoryParticleObject::Initialize() {
    // The canvas is made on first use and kept for later starts. It is not a child of this object.
    if (!_fadeTexture) {
        _fadeTextureObject = Object::Create("SPOFaderCanvas");
        Canvas& canvas = *_fadeTextureObject->Add<Canvas>();
        canvas.SetCamera(Camera::Main());
        canvas.SetSortingLayer(SortingLayers::OVERUI);
        canvas.SetSortingOrder(kFaderOrder);
        CanvasGroup& group = *_fadeTextureObject->Add<CanvasGroup>();
        // The white cover must not take clicks meant for what lies beneath it.
        group.Interactable = group.BlocksRaycasts = false;
        // An image with no sprite and no rectangle of its own is plain white over the whole canvas.
        _fadeTexture = Object::Create("SPOFader", _fadeTextureObject)->Add<Image>();
        // Starts clear, so that enabling the image does not flash white before a fade.
        _fadeTexture->SetAlpha(0.f);
    }
    ResetVignettePosition();
}

void StoryParticleObject::ResetVignettePosition() {
    if (Canvas* canvas = _vignetteOverlay ? _vignetteOverlay->GetCanvas() : nullptr) canvas->Place();
}

void StoryParticleObject::ResetParticles() {
    // Stopping ends the emission; clearing removes the cells already in the air.
    _hollowParticleSystem->Stop();
    _hollowParticleSystem->Clear();
}

void StoryParticleObject::Begin(TweenCallback callback, SPCallback spCallback, float speed) {
    Initialize();
    Log::Info("Playing hollow system: {}", _hollowParticleSystem->GetObject()->Name());
    _hollowParticleSystem->Play();
    SetSpeeds(speed, speed);

    // Freezes the gust where it is, for a later `EndParticle` to resume. The speeds return to
    // normal before the callback, which may itself start the clearing.
    const auto finish = [this, callback = std::move(callback), spCallback = std::move(spCallback)] {
        _hollowParticleSystem->Pause();
        SetSpeeds(1.f, 1.f);
        if (callback) {
            callback();
        } else if (spCallback) {
            spCallback(this);
        }
    };
    // Each time is divided by the speed, so the steps keep their proportions. At speed 1 the
    // whitening starts at 2.4 s and `finish` runs at 2.95 s; at speed 2 these are 1.2 s and 1.475
    // s.
    TweenUtilities::RunAfterDelay(
        this, [=, this] { RunMidpoint(speed); }, _midpointDuration / speed);
    TweenUtilities::RunAfterDelay(this, finish, _beginDuration / speed);
}

void StoryParticleObject::RunMidpoint(float speed) {
    // A screen that is already white needs no second fade.
    if (!_fadeTexture || _fadeTexture->GetColor().a >= 1.f) return;
    _fadeTexture->SetEnabled(true);
    Tweens::Fade(_fadeTexture, 1.f, kWhitenSeconds / speed);
}

void StoryParticleObject::SetSpeeds(float hollow, float filled) {
    _hollowParticleSystem->PlaybackSpeed = hollow;
    _filledParticleSystem->PlaybackSpeed = filled;
}

void StoryParticleObject::FadeAway(float duration) {
    Tweens::Fade(_vignetteOverlay, 0.f, duration);
    Image* fader = _fadeTexture;
    if (!fader || !fader->IsEnabled()) return;
    // The whitening runs until 3 s at speed 1, but `finish` may call for the clearing at 2.95 s.
    // Without this the two fades would pull the alpha in opposite directions.
    Tweens::Kill(fader);
    Tweens::Fade(fader, 0.f, duration).OnComplete([fader] { fader->SetEnabled(false); });
}

}  // namespace game
