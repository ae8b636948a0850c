/*
 * Covers the view with a sprite whose alpha is played by a sequence, and returns that sequence so
 * the caller can add its own step. Creation picks one texture and gives it to both the sprite's
 * material and a second camera, so what that camera films is what the shader reads. Each frame
 * fits the sprite to the view and makes the second camera follow the main one.
 */
#include "visuals/overlays/StaticSwitchEffect.h"

#include "core/sound/SoundManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "visuals/camera/ViewFitting.h"

namespace game {

REGISTER_COMPONENT(StaticSwitchEffect);

void StaticSwitchEffect::Describe(Fields<StaticSwitchEffect>& fields) {
    fields.Add("_screenTexture", &StaticSwitchEffect::_screenTexture)
        .Add("_screenTextureWide", &StaticSwitchEffect::_screenTextureWide)
        .Add("_sceneCamera", &StaticSwitchEffect::_sceneCamera)
        .Action("Activate", &StaticSwitchEffect::Activate);
}

Sequence StaticSwitchEffect::Activate() {
    // Finishes an earlier run, along with the steps its caller put into it, before a new one takes
    // over the alpha.
    Tweens::Complete(_renderer);
    _renderer->SetAlpha(0.f);
    SoundManager::Instance()->PlayAudioById(SoundManager::SOUND_VOID_STATIC_HIT);
    // The cover is full at 0.5 + 0.7 = 1.2 seconds, holds until 1.34, and the sequence ends at
    // 1.84.
    return Tweens::Sequence(_renderer)
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(_renderer, 1.f, 0.7f))
        .AppendInterval(0.14f)
        .Append(Tweens::Fade(_renderer, 0.f, 0.5f).SetEase(Ease::OutBack));
}

void StaticSwitchEffect::OnCreate() {
    _renderer = Get<SpriteRenderer>();
    // Chosen once, so a later change of screen shape does not swap the texture.
    const TexturePtr& texture = GeneralTools::IsWidescreen() ? _screenTextureWide : _screenTexture;
    _renderer->OwnMaterial()->SetTexture("_ScreenTex", texture);
    if (_sceneCamera) _sceneCamera->TargetTexture = texture;
}

void StaticSwitchEffect::OnUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    CoverView(*camera);
    if (!_sceneCamera) return;
    // The camera runs only while the sprite has some alpha, which saves drawing the scene twice
    // the rest of the time.
    _sceneCamera->SetEnabled(_renderer->GetAlpha() > 0.f && _sceneCamera->TargetTexture);
    _sceneCamera->OrthographicSize = camera->OrthographicSize;
    _sceneCamera->GetTransform()->SetPosition(camera->GetTransform()->Position2D());
}

void StaticSwitchEffect::CoverView(const Camera& camera) {
    // On other screen shapes the sprite keeps the scale and position it already has.
    if (!GeneralTools::IsWidescreen() && !GeneralTools::IsSuperThinScreen()) return;
    const Vec3 scale = ViewFitting::CoveringScale(*_renderer, camera);
    // A very thin screen takes the height's factor for both axes, so (0.6, 1.4) becomes (1.4, 1.4,
    // 1) and the picture is not squeezed.
    GetTransform()->SetLocalScale(GeneralTools::IsWidescreen() ? scale : Vec3(scale.y, scale.y, 1.f));
    GetTransform()->SetPosition(camera.GetTransform()->Position2D());
}

}  // namespace game
