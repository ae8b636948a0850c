/*
 * Projects an object's height through the main camera in OnLateUpdate and writes the negated
 * result as its sorting order, so higher things get lower orders. The general component scales the
 * result to the screen and also sorts trails, particles and a canvas; the one for lights uses raw
 * pixels and sorts a sprite alone. Both leave the last order standing when stopped or without a
 * camera.
 */
#include "visuals/scenery/DynamicSortingOrder.h"

#include "core/constants/SortingLayers.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Screen.h"

namespace game {

REGISTER_COMPONENT(DynamicSortingOrder, LevelSerializable);

void DynamicSortingOrder::Describe(Fields<DynamicSortingOrder>& fields) {
    fields.Add("SortingOrder", &DynamicSortingOrder::SortingOrder)
        .Add("_sortingOffset", &DynamicSortingOrder::_sortingOffset)
        .Add("stopUpdateNow", &DynamicSortingOrder::stopUpdateNow)
        .Add("_doesNotMove", &DynamicSortingOrder::_doesNotMove);
}

void DynamicSortingOrder::BeginPlay() {
    _mainCamera = Camera::Main();
}

void DynamicSortingOrder::OnCreate() {
    _spriteRenderer = Get<SpriteRenderer>();
    _trailRenderer = Get<TrailRenderer>();
    _particleSystem = Get<ParticleSystem>();
    _canvas = Get<Canvas>();
}

void DynamicSortingOrder::OnStart() {
    WarnIfOnDefaultLayer(_spriteRenderer, fmt::format("<color=red>{}</color> ", GetObject()->Name()));
    // Both components would write the same sprite's order, so the one for lights gives way.
    if (Component* rival = Get<DynamicSortingOrderForLight>()) rival->Destroy();
}

void DynamicSortingOrder::OnLateUpdate() {
    constexpr float kOrdersOnScreen = 720.f;
    const Camera* camera = MainCamera();
    // Returning here also puts off the removal asked for by `_doesNotMove`.
    if (stopUpdateNow || !camera) return;

    // A sprite stands on its lower edge, wherever its pivot is.
    const float foot =
        _spriteRenderer && !_trailRenderer ? _spriteRenderer->Bounds().min.y : GetTransform()->Position().y;
    // A foot at pixel 540 of 1080 gives -360; the cast drops any fraction.
    SortingOrder = -static_cast<int>(camera->WorldToScreen({0.f, foot}).y / Screen::Height() * kOrdersOnScreen);
    for (Drawable* drawable : std::array<Drawable*, 3>{_spriteRenderer, _trailRenderer, _particleSystem}) {
        if (drawable) drawable->SetSortingOrder(SortingOrder + _sortingOffset);
    }
    if (_canvas) {
        _canvas->SetSortingLayer(SortingLayers::FOREGROUND);
        // One above the plain order; `_sortingOffset` is not applied to the canvas.
        _canvas->SetSortingOrder(SortingOrder + 1);
    }
    // Clearing the flag makes sure the removal is scheduled once, while sorting goes on until it
    // happens. Destroy takes off this component, not the object, so the renderers keep their last
    // order.
    if (std::exchange(_doesNotMove, false))
        TweenUtilities::RunAfterXFrame(
            this, [this] { Destroy(); }, 2);
}

REGISTER_COMPONENT(DynamicSortingOrderForLight, LevelSerializable);

void DynamicSortingOrderForLight::Describe(Fields<DynamicSortingOrderForLight>& fields) {
    fields.Add("SortingOrder", &DynamicSortingOrderForLight::SortingOrder)
        .Add("sortingOffset", &DynamicSortingOrderForLight::sortingOffset);
}

void DynamicSortingOrderForLight::OnStart() {
    _mainCamera = Camera::Main();
    _spriteRenderer = Get<SpriteRenderer>();
    WarnIfOnDefaultLayer(_spriteRenderer);
}

void DynamicSortingOrderForLight::OnLateUpdate() {
    if (stopUpdateNow || !MainCamera()) return;
    // The offset is added before the projection, so it counts in world units. A result at pixel
    // 540 gives -540 whatever the screen's height.
    SortingOrder =
        -static_cast<int>(MainCamera()->WorldToScreen({0.f, GetTransform()->Position().y + sortingOffset}).y);
    if (_spriteRenderer) _spriteRenderer->SetSortingOrder(SortingOrder);
}

void WarnIfOnDefaultLayer(const SpriteRenderer* sprite, std::string_view subject) {
    if (!sprite || sprite->SortingLayer() != SortingLayers::DEFAULT) return;
    Log::Info("{}SORTING LAYER IS ON <color=red> DEFAULT </color>. THIS MIGHT CAUSE SOME ISSUES.", subject);
}

}  // namespace game
