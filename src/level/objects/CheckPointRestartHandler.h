/// Saves and restores every IRestartable, and brings back what was destroyed since the last checkpoint.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace game::CheckPointRestartHandler {

/// Takes the switched-off copy that an object leaves of itself just before it is destroyed.
void AddDeletedObject(Object* object);
/// Forgets those copies. They stay in their scene, switched off.
void ResetDeletedObjects();

void SaveState();
/// Switches the copies on first, so that they are restored with the rest.
void RestoreState();

}  // namespace game::CheckPointRestartHandler
