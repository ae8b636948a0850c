/// A level's ground picture, whose shader shows colour where paint has been poured.
#pragma once

#include "engine/render/Renderer.h"
#include "level/objects/LevelSerializable.h"

namespace game {

/// The paint is what some camera renders into `_blurTexture`; `ColourPhysicsSpawner` sees to that.
class LevelBackground : public LevelSerializable {
public:
    /// "_BlurDistance" while only the painted parts are in colour. At 0 all of the ground is.
    static constexpr float kGreyBlurDistance = 0.22f;

    static void Describe(Fields<LevelBackground>& fields);

    /// With two end points for each bee, the first flood brings back only part of the colour. That part stays when
    /// partial colour is switched off at the checkpoint, and paint then brings the rest.
    void SetPartialColour(bool usePartialColour) { SetParameter("_UsePartialColour", usePartialColour); }
    void SetHasTwoEndpoints(bool hasTwoEndpoints) { SetParameter("_HasTwoEndpoints", hasTwoEndpoints); }
    void SetCanBeBlackAndWhite(bool canBeBw);
    /// The ground takes a moment to follow.
    void SetBlurDistance(float distance) { SetParameter("_BlurDistance", distance); }
    /// Puts all of the ground in colour at once, for when paint that covered it is taken away.
    void CompleteFlood();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void SetParameter(std::string_view name, float value);
    void FollowPaintCamera(Material& material);

    Ref<Renderer> _renderer;
    TexturePtr _blurTexture;
    bool _flipX = false;
    int _vignetteOpacity = 82;  ///< 0 to 255.
    bool _useDark = false;
    bool _useLight = false;
    bool _dominantGreenIsBlue = false;
    bool _dominantRedIsBlue = false;
    bool _dominantGreenIsRed = false;
    bool _canBeBw = true;
    Ref<Camera> _paintCamera;
};

}  // namespace game
