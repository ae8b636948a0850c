/// An orthographic view of the world, drawn to the screen or into a texture.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Screen points are pixels from the bottom left. Viewport points run from (0, 0) to (1, 1) across the camera's view.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The running camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* Main();

    /// Every layer but the "hiddenLayers" of "project.json".
    static LayerMask DefaultCullingMask();

    /// Takes over the other camera's settings and its place.
    void CopyFrom(const Camera& other);

    /// The pixels that it draws to, on the screen or on its texture.
    Rect PixelRect() const;
    /// Width over height.
    float Aspect() const;
    /// In world units.
    Vec2 ViewSize() const { return Vec2(Aspect(), 1.f) * 2.f * OrthographicSize; }
    /// The box round all that it sees.
    Rect ViewBounds() const;

    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// To the square from -1 to 1.
    glm::mat3x2 WorldToClip() const;

    float OrthographicSize = 5.f;  ///< Half the view's height, in world units.
    float Depth = 0.f;             ///< Cameras draw from the lowest depth up.
    bool Clears = true;            ///< Whether it starts from `BackgroundColor`, or from what is there already.
    Color BackgroundColor = Color::Black();
    LayerMask CullingMask = DefaultCullingMask();
    Rect Viewport{Vec2(0.f), Vec2(1.f)};  ///< Its share of the screen or texture.
    TexturePtr TargetTexture;             ///< A render target, or none for the screen.
};

}  // namespace engine
