/// Small components that suit a camera, or what hangs in front of it, to the screen's shape.
#pragma once

#include "engine/render/Texture.h"
#include "level/objects/LevelSerializable.h"

namespace game {

/// Holds its camera to one shape, with bars over the rest of the screen.
class CameraScaling : public Component {
public:
    static void Describe(Fields<CameraScaling>& fields);

    float width = 10.f;
    float height = 16.f;

private:
    void OnStart() override;
};

/// Keeps a backdrop over the main camera, for as long as that is near where the backdrop started.
class SpriteExpandToCamera : public Component {
public:
    static void Describe(Fields<SpriteExpandToCamera>& fields);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    float _distanceThreshold = 100.f;
    Vec3 _startPosition{0.f};
    Vec3 _startScale{1.f};
};

/// Gives its camera the render texture that has the screen's shape.
class SetTargetRenderTexture : public LevelSerializable {
public:
    static void Describe(Fields<SetTargetRenderTexture>& fields);

    void BeginPlay() override;

private:
    TexturePtr _wideScreenTexture, _nonWidescreenTexture;
    bool _widened = false;
};

}  // namespace game
