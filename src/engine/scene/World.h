/// Everything in the loaded scenes: the frame that moves it on, and searches through it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The points of a frame at which the engine's other systems do their work, in the order they come.
enum class Phase {
    Input,    ///< Before any hook.
    Physics,  ///< After the start hooks.
    Widgets,  ///< Pointer events and focus navigation; the update hooks and timed waits follow.
    Tweens,
    Animators,  ///< The late update hooks follow.
    Layout,
    Audio,     ///< Drawing, end-of-frame waits, deferred destruction and scene changes follow.
    FrameEnd,  ///< The last thing in a frame, and after the quit hooks.
    Reset,     ///< No part of a frame: the world was emptied, and systems forget what they hold.
};

/// Adds a system's work to every frame. Define one beside the system: `const FrameTask task{Phase::Tweens, &Step};`.
struct FrameTask {
    FrameTask(Phase phase, void (*work)());
};

namespace World {

/// Runs one frame that lasts `realSeconds`. Without `draw` the frame goes undrawn, and is otherwise the same.
void Step(float realSeconds, const std::function<void()>& draw = {});

/// Destroys every object, kept ones too, and winds the clock back.
void Reset();

/// The application's hooks, sent to every component on an active object.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
void NotifyQuit();

/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

/// The oldest active object with that name or tag; null when there is none.
Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);
std::vector<Object*> FindAllByTag(std::string_view tag);

std::vector<Component*> FindComponents(bool (*isOfClass)(Component&), Search search);

/// Every component of a class or an interface, enabled or not, oldest first.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (Component* component : FindComponents(&IsA<T>, search)) found.push_back(dynamic_cast<T*>(component));
    return found;
}

template <class T>
T* Find(Search search = Search::ActiveOnly) {
    const std::vector<T*> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

}  // namespace World
}  // namespace engine
