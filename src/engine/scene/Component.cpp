/*
 * Takes a component through its hooks by means of a few flags. Creation comes first, then running
 * is worked out from the flags and the object's state, and finishing switches running off before
 * the destruction hook. These hooks go through one guarded call, so one that throws a
 * `std::exception` does not break the sequence.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Fields.h"
#include "engine/scene/HookFailures.h"
#include "engine/scene/Population.h"

namespace engine {

REGISTER_COMPONENT(Component, void);

void Component::Describe(Fields<Component>& fields) {
    fields.Add("enabled", &Component::IsEnabled, &Component::SetEnabled).Action("SetEnabled", &Component::SetEnabled);
}

const ClassInfo* Component::GetClass() const {
    return ClassInfo::Find(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInScene()) return {};
    _hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::StopAll(this);
}

void Component::Destroy() {
    Population::Get().Doom(this);
}

void Component::DestroyNow() {
    if (_finished) return;
    Finish();
    Expire();
    Population::Get().Bury(_object->Release(*this));
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        if (HookFailures* kept = HookFailures::Current())
            return kept->Keep(TypeName(typeid(*this)), std::current_exception());
        Log::Error("{} (in {} of \"{}\")", failure.what(), TypeName(typeid(*this)), _object->Path());
    }
}

void Component::CreateIfActive() {
    if (_created || _finished || !_object->IsActiveInScene()) return;
    // Set before the hook, so a hook that throws or leads back here is not called twice.
    _created = true;
    Call(&Component::OnCreate);
}

void Component::UpdateRunning() {
    const bool shouldRun = _created && !_finished && _enabled && _object->IsActiveInScene();
    if (shouldRun == _running) return;
    // Stored before the hook: if `OnEnable` calls `SetEnabled(false)`, the nested call finds false
    // against true and runs `OnDisable` at once.
    _running = shouldRun;
    if (_running && !_started) Population::Get().AwaitStart(*this);
    Call(_running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    // With `_finished` set this can only turn running off, so `OnDisable` comes before
    // `OnDestroy`.
    UpdateRunning();
    if (_created) Call(&Component::OnDestroy);
    // Comes last, so routines started by those two hooks end too.
    StopAllRoutines();
}

}  // namespace engine
