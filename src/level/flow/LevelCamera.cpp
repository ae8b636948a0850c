/*
 * Passes the view on by keeping the loading camera, which takes over the level camera's settings,
 * children and name before the level's own is destroyed. When there is no loading camera, a
 * leftover restart camera is removed instead. KeepLoadingCamera must run before the loading scene
 * is unloaded, or TakeOver finds no loading camera.
 */
#include "level/flow/LevelCamera.h"

#include "core/tween/DelayedCalls.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "visuals/backdrops/GradientTexture.h"

namespace game::LevelCamera {
namespace {

constexpr char kMainName[] = "Main Camera";
constexpr char kLoadingName[] = "LoadingCamera";
constexpr char kRestartName[] = "RestartCamera";
constexpr float kBackdropRefitDelay = 0.2f;

void Replace(Object* levelCamera, Object* loadingCamera) {
    loadingCamera->Get<Camera>()->CopyFrom(*levelCamera->Get<Camera>());
    // The children move out before DestroyNow, which would take them along.
    for (Object* child : levelCamera->Children()) child->SetParent(loadingCamera, Keep::LocalPlace);
    levelCamera->DestroyNow();
    // Renamed last, so that two cameras do not share the name.
    loadingCamera->SetName(kMainName);
}

/// The backdrop may have hung itself from the camera that is about to go.
void DropRestartCamera(Object* restartCamera) {
    if (auto* backdrop = World::Find<GradientTexture>()) {
        backdrop->GetObject()->SetParent(nullptr);
        TweenUtilities::RunAfterDelay(
            backdrop, [backdrop] { backdrop->ResetPosition(); }, kBackdropRefitDelay);
    }
    restartCamera->DestroyNow();
}

}  // namespace

Object* FindIn(const Scene& scene) {
    Object* camera = nullptr;
    for (Object* root : scene.Roots()) {
        if (root->Get<Camera>() && root->Name().find("Main") != std::string::npos) camera = root;
    }
    return camera;
}

void KeepLoadingCamera() {
    if (Object* camera = World::FindByName(kLoadingName)) Scenes::Active()->Adopt(camera);
}

void TakeOver(const Scene& level) {
    Object* levelCamera = FindIn(level);
    if (!levelCamera) {
        Log::Info("[LL] Main camera not found");
        // Falls back to a camera outside the level's scene; without one, the loading camera stays
        // as it is.
        levelCamera = World::FindByName(kMainName);
    }
    if (Object* loadingCamera = World::FindByName(kLoadingName)) {
        if (levelCamera) Replace(levelCamera, loadingCamera);
    } else if (Object* restartCamera = World::FindByName(kRestartName)) {
        DropRestartCamera(restartCamera);
    }
}

}  // namespace game::LevelCamera
