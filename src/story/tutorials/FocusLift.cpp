/*
 * Lifts a tutorial step's objects above the veil by moving their renderers and canvases to another
 * sorting layer, and puts them back from what was recorded at construction. The same walk over the
 * objects serves both the recording and the lift. ScreenAreas works out separately where the
 * objects are seen.
 */
#include "story/tutorials/FocusLift.h"

#include "core/constants/SortingLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

/// On one layer together, a thing's glow and shadow must still lie behind it, whatever order its depth gives it.
constexpr int kGroundOrderDrop = 20000;

// Layers with an id of 0 or less count as the ground.
bool LiesOnGround(const Drawable& drawable) {
    return drawable.SortingLayerId() <= 0;
}

}  // namespace

FocusLift::FocusLift(std::vector<Ref<Object>> objects) : _objects(std::move(objects)) {
    SaveFocusLayers();
}

void FocusLift::SaveFocusLayers() {
    for (Drawable* drawable : Drawables())
        originalLayers.push_back({drawable, drawable->SortingLayerId(), drawable->SortingOrder()});
}

std::vector<Drawable*> FocusLift::Drawables() const {
    std::vector<Drawable*> drawables;
    for (Object* object : _objects) {
        if (!object) continue;
        // Inactive ones too, so that a part switched on during the step is lifted as well.
        std::ranges::copy(object->GetAllInChildren<Renderer>(Search::IncludeInactive), std::back_inserter(drawables));
        if (Canvas* canvas = Canvas::Of(object); canvas && object->Get<Image>()) drawables.push_back(canvas);
    }
    return drawables;
}

void FocusLift::ChangeFocusLayerToUI() const {
    for (Drawable* drawable : Drawables()) {
        // Tested before the layer changes, as the test reads it. An order of 5 becomes -19995.
        if (LiesOnGround(*drawable)) drawable->SetSortingOrder(drawable->SortingOrder() - kGroundOrderDrop);
        drawable->SetSortingLayer(SortingLayers::OVERUI);
    }
}

void FocusLift::ChangeFocusLayerToOriginal() const {
    for (const Layer& layer : originalLayers) {
        if (!layer.drawable) continue;
        layer.drawable->SetSortingLayerId(layer.id);
        // By now the old layer is back, so this picks the drawables recorded on the ground, whose
        // order was lowered, and leaves other orders alone.
        if (LiesOnGround(*layer.drawable)) layer.drawable->SetSortingOrder(layer.order);
    }
}

std::vector<Rect> FocusLift::ScreenAreas() const {
    const Camera* camera = Camera::Main();
    // Without a main camera there are no areas, not even for canvases.
    if (!camera) return {};
    std::vector<Rect> areas;
    for (Object* object : _objects) {
        if (!object) continue;
        for (const SpriteRenderer* sprite : object->GetAllInChildren<SpriteRenderer>()) {
            if (!sprite->IsRunning() || sprite->GetAlpha() == 0.f) continue;
            const Rect bounds = sprite->Bounds();
            areas.push_back({camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)});
        }
        if (const Canvas* canvas = Canvas::Of(object); canvas && object->Get<Image>()) {
            const auto corners = RectTransform::Of(object)->WorldCorners();
            areas.push_back({canvas->WorldToScreen(corners[0]), canvas->WorldToScreen(corners[2])});
        }
    }
    return areas;
}

}  // namespace game
