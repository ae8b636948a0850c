/// The root of a tree of widgets: lays it over the screen or stands it in the world, and draws it in tree order.
#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace engine {

class Camera;

enum class RenderMode {
    Camera,   ///< Fills a camera's view, and sorts with the sprites in it. Its widgets have real world positions.
    Overlay,  ///< Above every camera and effect. World positions are screen pixels.
    World,    ///< Stays where its transform and rectangle put it.
};

/// Starts on the sorting layer "UI". Disabling the component hides the tree from the eye and the pointer while its
/// scripts run on. A canvas within another is part of it, unless it overrides sorting.
class Canvas final : public Drawable {
public:
    Canvas();
    static void Describe(Fields<Canvas>& fields);

    /// The nearest canvas on or above `object`, if any.
    static Canvas* Of(const Object* object);
    /// Whether no canvas on or above `object` is switched off.
    static bool Shows(const Object* object);
    /// The canvases that are drawn, the topmost first.
    static std::vector<Canvas*> FrontToBack();
    /// A screen position in the space of a widget.
    static Vec2 ScreenToLocal(const Object* widget, Vec2 screenPosition);

    /// The camera that was set, or the main one while there is none. Null for an overlay, and with no camera at all.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    /// Screen pixels to a layout unit.
    float ScaleFactor() const;
    /// In layout units.
    Vec2 Size() const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    /// The topmost object here that catches the pointer: one with a pointer or drag handler, or a blocking graphic.
    Object* WidgetAt(Vec2 screenPosition) const;

    /// Follows the camera, the window and the scaler. This happens by itself before pointer events and drawing.
    void Place();
    /// `Place`, then every rectangle and layout in the tree.
    void Arrange();

    void Draw(DrawList& list) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;

    RenderMode Mode = RenderMode::Camera;
    bool OverrideSorting = false;

private:
    void OnCreate() override { Place(); }
    const Canvas& Root() const;
    bool DrawsItself() const;

    Ref<Camera> _camera;
};

}  // namespace engine
