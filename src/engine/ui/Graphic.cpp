/*
 * Connects a drawable to the canvas and groups above it. Under a canvas `IsSeenBy` refuses every
 * camera, which leaves the drawing to the canvas; elsewhere the renderer's own test decides.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Graphic, Renderer);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color)
        .Add(
            "alpha", [](Graphic& graphic) { return graphic._color.a; }, &Graphic::SetAlpha)
        .Add("blocks", &Graphic::BlocksPointer);
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(GetObject());
}

RectTransform* Graphic::GetRect() const {
    return RectTransform::Of(GetObject());
}

bool Graphic::IsVisible() const {
    constexpr float kFaintest = 0.05f;
    // The graphic's alpha is multiplied by that of its groups: 0.2 under a group of 0.2 makes 0.04
    // and counts as hidden, although `DrawFaded` skips only an alpha of 0 or less.
    return IsRunning() && Canvas::Shows(GetObject()) && _color.a * CanvasGroup::AlphaOf(GetObject()) > kFaintest;
}

bool Graphic::IsSeenBy(const Camera& camera) const {
    return !GetCanvas() && Renderer::IsSeenBy(camera);
}

void Graphic::DrawFaded(DrawList& list, float alpha) const {
    if (_color.a * alpha <= 0.f) return;
    list.SetTransform(GetTransform()->LocalToWorld());
    Fill(list, _color.WithAlpha(_color.a * alpha));
}

}  // namespace engine
