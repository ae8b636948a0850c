/*
 * Runs the frame as a fixed sequence of component hooks, routines and the tasks that other systems
 * registered through FrameTask. Population supplies the components for hooks and searches, and
 * takes care of deferred destruction. Tasks and application hooks run one by one through Guarded.
 */
#include "engine/scene/World.h"

#include "engine/scene/Population.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

bool quitRequested = false;

// A local static exists from its first use, so FrameTask objects in other files can register
// during static initialisation, whatever order those files come in. For the same reason, tasks of
// one phase should not depend on each other's order.
std::vector<std::pair<Phase, void (*)()>>& Tasks() {
    static std::vector<std::pair<Phase, void (*)()>> tasks;
    return tasks;
}

void Run(Phase phase) {
    for (const auto& [taskPhase, work] : Tasks()) {
        if (taskPhase == phase) Guarded("a frame task", work);
    }
}

// Loops over a list collected beforehand, so hooks may add components; the check skips those that
// an earlier hook destroyed.
void Notify(const std::function<void(Component&)>& hook) {
    for (Component* component : World::FindAll<Component>()) {
        if (component->IsAlive()) Guarded("an application hook", [&] { hook(*component); });
    }
}

// Searches by way of the transforms with the default search, so inactive objects are not found.
std::vector<Object*> ObjectsWhere(const std::string& (Object::*property)() const, std::string_view value) {
    std::vector<Object*> found;
    for (const Transform* transform : World::FindAll<Transform>()) {
        if ((transform->GetObject()->*property)() == value) found.push_back(transform->GetObject());
    }
    return found;
}

Object* FirstOf(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

FrameTask::FrameTask(Phase phase, void (*work)()) {
    Tasks().emplace_back(phase, work);
}

void World::Step(float realSeconds, const std::function<void()>& draw) {
    // Start hooks run at several points, so that nothing is updated or drawn before it has started.
    Population& population = Population::Get();
    Time::Advance(realSeconds);
    Run(Phase::Input);
    population.RunStarts();
    Run(Phase::Physics);
    Run(Phase::Widgets);
    population.RunStarts();
    population.RunHook(&Component::OnUpdate);
    Routines::ResumeTimed();
    Run(Phase::Tweens);
    Run(Phase::Animators);
    population.RunStarts();
    population.RunHook(&Component::OnLateUpdate);
    population.RunStarts();
    Run(Phase::Layout);
    Run(Phase::Audio);
    if (draw) draw();
    Routines::ResumeAtEndOfFrame();
    // Doomed objects last through drawing and the end-of-frame routines. FreeBuried follows the
    // scene changes, so that it also covers what they bury.
    population.DestroyDoomed();
    Scenes::ApplyChanges();
    population.FreeBuried();
    Run(Phase::FrameEnd);
}

void World::Reset() {
    Scenes::Reset();
    Routines::Reset();
    Population::Get().DestroyDoomed();
    Population::Get().FreeBuried();
    // Comes after the objects are gone, so that systems do not drop their state while components
    // may still use it.
    Run(Phase::Reset);
    Time::Reset();
    quitRequested = false;
}

void World::NotifyPause(bool paused) {
    Notify([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Notify([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    quitRequested = true;
    Notify(&Component::OnApplicationQuit);
    // The quit hooks run outside Step, so the last phase is run once more for work they leave to
    // it.
    Run(Phase::FrameEnd);
}

void World::RequestQuit() {
    quitRequested = true;
}
bool World::IsQuitRequested() {
    return quitRequested;
}

Object* World::FindByName(std::string_view name) {
    return FirstOf(ObjectsWhere(&Object::Name, name));
}
Object* World::FindByTag(std::string_view tag) {
    return FirstOf(FindAllByTag(tag));
}
std::vector<Object*> World::FindAllByTag(std::string_view tag) {
    return ObjectsWhere(&Object::Tag, tag);
}

std::vector<Component*> World::FindComponents(bool (*isOfClass)(Component&), Search search) {
    return Population::Get().Collect(isOfClass, search);
}

}  // namespace engine
