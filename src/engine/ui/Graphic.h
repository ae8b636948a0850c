/// The base of images and texts. Under a canvas it is drawn in tree order; elsewhere it sorts as a sprite does.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Renderer {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Null for a graphic that stands in the world by itself.
    Canvas* GetCanvas() const;
    /// Never null: a graphic that was given no rectangle fills its parent's.
    RectTransform* GetRect() const;
    /// Running, not transparent, and not hidden by a canvas or a group.
    bool IsVisible() const;

    void Draw(DrawList& list) final { DrawFaded(list, 1.f); }
    bool IsSeenBy(const Camera& camera) const final;
    void DrawFaded(DrawList& list, float alpha) const;

    /// Stops the pointer, however transparent it is. Controls do that without being told.
    bool BlocksPointer = false;

protected:
    void OnCreate() override { GetRect(); }
    /// The list is set to the object's own space.
    virtual void Fill(DrawList& list, Color color) const = 0;

private:
    Color _color;
};

}  // namespace engine
