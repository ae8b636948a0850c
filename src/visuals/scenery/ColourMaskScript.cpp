/*
 * Cuts a copy of the building's sprite into side-by-side strips of zero height and later grows
 * them over the building. OnCreate picks the sprite and builds the strips inactive; AnimateMasks
 * activates and grows them, then schedules HandOverToBuilding, which swaps the building's material
 * and destroys this object. The sprite, strip count and height are fixed in OnCreate, so changing
 * the sprite or interval fields afterwards does not alter the layout.
 */
#include "visuals/scenery/ColourMaskScript.h"

#include "core/tween/DelayedCalls.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

// With both anchors at one point, the size is the rect's own and does not stretch with its parent.
void Pin(RectTransform& rect, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

}  // namespace

REGISTER_COMPONENT(ColourMaskScript);

void ColourMaskScript::Describe(Fields<ColourMaskScript>& fields) {
    using Self = ColourMaskScript;
    fields.Add("isBackground", &Self::isBackground)
        .Add("useParentSprite", &Self::useParentSprite)
        .Add("spriteToUse", &Self::spriteToUse)
        .Add("maskPrefab", &Self::maskPrefab)
        .Add("backgroundMaskPrefab", &Self::backgroundMaskPrefab)
        .Add("maskInterval", &Self::maskInterval)
        .Add("spreadType", &Self::spreadType)
        .Add("animationType", &Self::animationType)
        .Add("animationDelay", &Self::animationDelay)
        .Add("destroyMaskDelay", &Self::destroyMaskDelay)
        .Add("defaultMat", &Self::defaultMat)
        .Action("AnimateMasks", &Self::AnimateMasks);
}

void ColourMaskScript::AnimateMasks() {
    const float seconds = maxAnimateDuration + animationDelay;
    for (int i = 0; i < std::ssize(MaskGOList); ++i) {
        MaskGOList[i]->SetActive(true);
        RectTransform& strip = *RectTransform::Of(MaskGOList[i]);
        const Vec2 fullSize(strip.SizeDelta().x, height);
        // Background strips get their full height at once, as the Animator below does the
        // revealing.
        if (isBackground) {
            strip.SetSizeDelta(fullSize);
        } else if (const Tween growth = strip.ResizeTo(fullSize, SecondsForStrip(i));
                   spreadType != SpreadType::NORMAL) {
            growth.SetEase(Ease::InOutBounce);
        }
    }
    if (anim) {
        // Fits the animation to the time: a clip of one second plays at speed 0.5 when `seconds`
        // is 2.
        anim->SetSpeed(1.f / seconds);
        anim->SetTrigger("AnimateMask");
    }
    TweenUtilities::RunAfterDelay(
        this, [this] { HandOverToBuilding(); }, seconds);
}

void ColourMaskScript::OnCreate() {
    const Object* parent = GetObject()->Parent();
    _building = parent ? parent->Get<SpriteRenderer>() : nullptr;
    buildingSprite = useParentSprite && _building ? _building->GetSprite() : spriteToUse;
    if (!buildingSprite || !_building) return;

    if (Image* image = Get<Image>()) image->SetSprite(buildingSprite);
    Pin(*RectTransform::Of(GetObject()), Vec2(0.5f), buildingSprite->pivot, Vec2(0.f), buildingSprite->Size());
    height = buildingSprite->Size().y;
    const float worldWidth = buildingSprite->Size().x * std::abs(parent->GetTransform()->LocalScale().x);
    // Rounds down, and the strips widen to fill the picture: a width of 7 and an interval of 2
    // give 3 strips. The absolute value above allows for a mirrored parent.
    noOfMasks = maskInterval > 0.f ? static_cast<int>(worldWidth / maskInterval) : 1;
    for (int i = 0; i < noOfMasks; ++i) AddStrip(i);
}

void ColourMaskScript::AddStrip(int index) {
    Object* strip = MaskGOList.emplace_back(
        Instantiate(isBackground ? backgroundMaskPrefab : maskPrefab, {.parent = GetObject(), .active = false}));
    const Vec2 size = buildingSprite->Size();
    // The pivot lies on the edge that stays still, so a strip grows down from the top or up from
    // the bottom.
    const Vec2 corner(0.f, animationType == AnimationType::FROMTOP ? 1.f : 0.f);
    const float left = size.x * index / noOfMasks;
    Pin(*RectTransform::Of(strip), Vec2(0.f), corner, {left, corner.y * size.y}, {size.x / noOfMasks, 0.f});

    // Each strip is a window on a whole picture of its own, shifted so that they all line up.
    Object* picture = strip->Child(0);
    // For a width of 6 in 3 strips, strip 1 lies at 2 and its picture at -2, which is back at the
    // building's left edge. Sharing the strip's corner keeps the picture still while the strip
    // grows.
    Pin(*RectTransform::Of(picture), corner, corner, {-left, 0.f}, size);
    picture->GetOrAdd<Image>()->SetSprite(buildingSprite);
    if (isBackground) anim = strip->Get<Animator>();
}

float ColourMaskScript::SecondsForStrip(int index) const {
    switch (spreadType) {
        case SpreadType::RANDOM: return maxAnimateDuration + animationDelay * Random::Value();
        // Four strips get offsets of 0, -1, 0 and +1 seconds, so the last one ends a second after
        // the handover.
        case SpreadType::SINE: return maxAnimateDuration + animationDelay + std::sin(-2.f * kPi * index / noOfMasks);
        default: return maxAnimateDuration + animationDelay;
    }
}

void ColourMaskScript::HandOverToBuilding() {
    if (_building) {
        if (!useParentSprite) _building->SetSprite(buildingSprite);
        _building->SetSharedMaterial(defaultMat);
    }
    GetObject()->Destroy(destroyMaskDelay);
}

}  // namespace game
