/*
 * Plays a crystal's explosion as a timed sequence: a quiet second, a growing glow with shaking,
 * then the burst. `Explode` sets up the sequence, `Burst` fires at its end, and `SendSmallCrystal`
 * gives each piece a sequence of its own. The target circle is looked up at the moment of the
 * burst, so it must be the current one by then. The pieces share one list, through which they are
 * removed together.
 */
#include "levelselect/circles/ExplodingCrystalScript.h"

#include "core/constants/SortingLayers.h"
#include "core/tween/TweenUtilities.h"
#include "engine/render/LensFlare.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "levelselect/MenuCamera.h"
#include "levelselect/circles/CircleSwipeController.h"
#include "levelselect/circles/CircularLevelSelect.h"
#include "levelselect/doors/LevelSelectDoorway.h"

namespace game {
namespace {

const Template kShine{"Prefabs/Effects/StarShineParticle"};
constexpr float kPeakBrightness = 0.64f;
constexpr float kFadeOutTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(ExplodingCrystalScript);

void ExplodingCrystalScript::Explode(TweenCallback callback) {
    auto* flare = Get<LensFlare>();
    if (flare) flare->Brightness = 0.f;
    // An earlier burst faded the sprite out, so it must be made opaque before it can be seen
    // exploding again.
    Reset();
    // The glow takes 1.6 seconds and the shake beside it 1.7, so the burst comes after about 2.7.
    // `Burst` precedes the caller's callback, which therefore finds the pieces already created.
    Tweens::Sequence(this)
        .AppendInterval(1.f)
        .Append(TweenUtilities::DOBrightness(flare, kPeakBrightness, 1.6f))
        .Join(Tweens::ShakePosition(GetTransform(), 1.7f, {.strength = 8.f, .vibrato = 20}).SetEase(Ease::InCubic))
        .AppendCallback([this] { Burst(); })
        .AppendCallback(std::move(callback));
}

void ExplodingCrystalScript::Reset() {
    Get<SpriteRenderer>()->SetAlpha(1.f);
}

void ExplodingCrystalScript::Burst() {
    Tweens::ShakePosition(MenuCamera::Get().GetTransform(), 1.f, {.strength = 10.f, .vibrato = 30});
    // Without a current circle the crystal still shakes the camera and fades, but sends out no
    // pieces.
    if (const CircularLevelSelect* circle = CircleSwipeController::CurrentCircle()) {
        for (int i = 0; i < circle->ItemCount(); ++i)
            SendSmallCrystal(*circle->ClockItems[i], -circle->GetAngleOfItem(i), i);
    }
    Tweens::Fade(Get<SpriteRenderer>(), 0.f, kFadeOutTime);
    TweenUtilities::DOBrightness(Get<LensFlare>(), 0.f, kFadeOutTime);
}

void ExplodingCrystalScript::SendSmallCrystal(const Object& item, float angle, int index) {
    Object* piece = Object::Create("SmallCrystal");
    _smallCrystals.emplace_back(piece);
    Transform* transform = piece->GetTransform();
    transform->SetPosition(GetTransform()->Position());
    transform->SetLocalScale(Vec3(3.f));
    transform->SetAngle(angle);
    Instantiate(kShine, {.parent = piece, .position = transform->Position()});
    auto* sprite = piece->Add<SpriteRenderer>();
    sprite->SetSprite(Sprite::Find(LevelSelectDoorway::_crystalStar));
    sprite->SetSortingLayer(SortingLayers::DEFAULT);
    sprite->SetSortingOrder(1);

    // The target position is read now, so the piece won't follow an item that moves later. It
    // fades between 0.7 and 0.8 seconds, before its flight ends at 1. Starts are staggered by 0.02
    // seconds: piece 9 sets off 0.18 after piece 0.
    Tweens::Sequence(this)
        .Append(Tweens::Move(transform, item.GetTransform()->Position(), 1.f).SetEase(Ease::OutCubic))
        .Insert(0.7f, Tweens::Fade(sprite, 0.f, 0.1f))
        .AppendInterval(4.f)
        .AppendCallback([this] {
            // The first sequence to finish takes the whole list and destroys every piece in it;
            // the exchange leaves the list empty, so the later ones find nothing to destroy twice.
            for (Object* crystal : std::exchange(_smallCrystals, {})) {
                if (crystal) crystal->Destroy();
            }
        })
        .SetDelay(0.02f * static_cast<float>(index));
}

}  // namespace game
