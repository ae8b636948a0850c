/// Carries a picture of the screen across a scene load, for the map to zoom out of.
#pragma once

#include "core/Singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelScreenshotHolder : public Singleton<LevelScreenshotHolder> {
public:
    static void Describe(Fields<LevelScreenshotHolder>& fields);

    SpriteRenderer* Renderer() const { return _renderer; }
    /// When this frame ends.
    void TakeScreenshot(float initialAlpha);
    /// Lays the picture over the main camera's view.
    void ResetPosition();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SpriteRenderer> _renderer;
};

}  // namespace game
