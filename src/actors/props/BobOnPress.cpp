/*
 * Each press bounces the sprite's height towards 1.15 times the height stored at creation.
 */
#include "actors/props/BobOnPress.h"

#include "core/tween/TweenUtilities.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kStretch = 1.15f;
constexpr float kDuration = 0.6f;

}  // namespace

REGISTER_COMPONENT(BobOnPress, LevelSerializable);

void BobOnPress::OnCreate() {
    _renderer = Get<SpriteRenderer>();
    _originalSizeY = _renderer->Size.y;
}

void BobOnPress::OnPointerDown(const PointerEvent&) {
    // The running bounce is finished first, so that two never work on the same height.
    _seq.Complete();
    _seq = TweenUtilities::DOBounceSizeY(_renderer, _originalSizeY * kStretch, kDuration);
}

}  // namespace game
