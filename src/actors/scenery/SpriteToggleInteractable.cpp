/*
 * Switches the target between full and hidden alpha on each trigger, at once or with a fade, and
 * reads the present state from the sprite itself.
 */
#include "actors/scenery/SpriteToggleInteractable.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

REGISTER_COMPONENT(SpriteToggleInteractable, LevelInteractable);

void SpriteToggleInteractable::Describe(Fields<SpriteToggleInteractable>& fields) {
    fields.Add("_spriteTarget", &SpriteToggleInteractable::_spriteTarget)
        .Add("_fade", &SpriteToggleInteractable::_fade)
        .Add("_fadeDuration", &SpriteToggleInteractable::_fadeDuration)
        .Add("_fadeEase", &SpriteToggleInteractable::_fadeEase)
        .Add("_hiddenAlpha", &SpriteToggleInteractable::_hiddenAlpha);
}

void SpriteToggleInteractable::TriggerUniversal(Vec3 triggerPosition) {
    LevelInteractable::TriggerUniversal(triggerPosition);
    if (!_spriteTarget) return;
    // Ends a running fade so that the alpha stands at one of its two values. Caught at 0.6 on the
    // way to full, the sprite would count as hidden and be shown again instead of hidden.
    _fading.Complete();
    const float alpha = _spriteTarget->GetAlpha() == 1.f ? _hiddenAlpha : 1.f;
    if (!_fade) return _spriteTarget->SetAlpha(alpha);
    _spriteTarget->SetEnabled(true);
    _fading = Tweens::Fade(_spriteTarget, alpha, _fadeDuration).SetEase(_fadeEase);
}

}  // namespace game
