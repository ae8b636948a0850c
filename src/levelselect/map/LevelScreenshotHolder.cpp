/*
 * Takes a picture of the screen and lays it over the main camera's view on a sprite that outlives
 * scene loads. The renderer is added on creation, and both the capture and the placing rely on it.
 * After a load the picture has to be placed again, because it is fitted to whichever camera is the
 * main one at that moment.
 */
#include "levelselect/map/LevelScreenshotHolder.h"

#include "core/constants/SortingLayers.h"
#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

constexpr float kDepth = 10.f;

}  // namespace

REGISTER_COMPONENT(LevelScreenshotHolder);

void LevelScreenshotHolder::Describe(Fields<LevelScreenshotHolder>& fields) {
    fields.Action("TakeScreenshot", &LevelScreenshotHolder::TakeScreenshot);
}

void LevelScreenshotHolder::OnCreate() {
    _renderer = GetObject()->Add<SpriteRenderer>();
    ResetPosition();
}

void LevelScreenshotHolder::OnStart() {
    Scenes::KeepAcrossLoads(GetObject());
}

void LevelScreenshotHolder::TakeScreenshot(float initialAlpha) {
    TweenUtilities::RunAfterFrame(this, [this, initialAlpha] {
        Graphics* graphics = Graphics::Current();
        // Without graphics the old picture, its alpha and its place stay as they were.
        if (!graphics) return;
        _renderer->SetSprite(Sprite::FromTexture(Texture::FromBitmap(graphics->CaptureScreen())));
        _renderer->SetSortingLayer(SortingLayers::FOREGROUND);
        _renderer->SetAlpha(initialAlpha);
        ResetPosition();
    });
}

void LevelScreenshotHolder::ResetPosition() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Before the first capture there is no sprite, so only the position is set. A view of 20 by 10
    // over a picture of 10 by 5 gives a scale of 2 both ways.
    GetTransform()->SetPosition(WithZ(camera->ViewportToWorld(Vec2(0.5f)), kDepth));
    if (const SpritePtr& picture = _renderer->GetSprite()) {
        GetTransform()->SetLocalScale(Vec3(camera->ViewSize() / picture->Size(), 1.f));
    }
}

}  // namespace game
