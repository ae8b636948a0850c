/// Hands the view over from the loading screen's camera to a level's, with no frame in which there is none.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scenes.h"

namespace game::LevelCamera {

/// The last top-level camera of the scene with "Main" in its name; null when there is none.
Object* FindIn(const Scene& scene);

/// Moves "LoadingCamera" into the active scene, so that it outlives the loading scene.
void KeepLoadingCamera();

/// Leaves one camera, named "Main Camera", with the settings that the level gives its own.
void TakeOver(const Scene& level);

}  // namespace game::LevelCamera
