/*
 * Runs checkpoints by calling one operation on every IRestartable found, while a shared list holds
 * the copies of objects destroyed since. Saving leaves that list alone, so ResetDeletedObjects has
 * to be called separately to start afresh.
 */
#include "level/objects/CheckPointRestartHandler.h"

#include "core/tools/GeneralTools.h"
#include "level/objects/IRestartable.h"

namespace game {

BaseRestartState::BaseRestartState(const Object* object)
    : _transformData(TransformTools::GetLocalTransformData(object->GetTransform())) {}

namespace CheckPointRestartHandler {
namespace {

std::vector<Ref<Object>> deletedObjects;

void TellRestartables(void (IRestartable::*operation)()) {
    for (IRestartable* restartable : GeneralTools::GetInterfaces<IRestartable>()) {
        Guarded("a checkpoint", [&] { (restartable->*operation)(); });
    }
}

}  // namespace

void AddDeletedObject(Object* object) {
    deletedObjects.emplace_back(object);
}

void ResetDeletedObjects() {
    deletedObjects.clear();
}

void SaveState() {
    TellRestartables(&IRestartable::SaveState);
}

void RestoreState() {
    // Taking the list over leaves it empty, so a copy is switched on once per registration.
    for (const Ref<Object>& object : std::exchange(deletedObjects, {})) {
        if (object) object->SetActive(true);
    }
    TellRestartables(&IRestartable::RestoreState);
}

}  // namespace CheckPointRestartHandler
}  // namespace game
