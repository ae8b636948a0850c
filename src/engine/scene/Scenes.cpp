/*
 * Owns the loaded scenes and changes them at one point in the frame. `Load`, `LoadAsync` and
 * `Unload` only queue requests, which `ApplyChanges` carries out, whereas `Open` builds and brings
 * in a scene directly. A scene is built dormant by `Build`, then listed, woken and announced by
 * `BringIn`. It leaves through `Dispose`, which closes it and hands its memory to `Population`.
 */
#include "engine/scene/Scenes.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/scene/Population.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)), _holder(Object::Make("")) {
    _holder->_scene = this;
}

void Scene::Close() {
    // The objects go first, so their destruction happens while references to the scene still
    // resolve.
    _holder->DestroyNow();
    Expire();
}

namespace Scenes {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// `request` is shared with the caller of `LoadAsync`, who follows the progress through it. `built`
// holds the dormant scene between the two steps of a load.
struct PendingLoad {
    std::shared_ptr<SceneLoad> request;
    bool immediate = false;
    std::unique_ptr<Scene> built;
    Milliseconds spent{0};
};

struct State {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> kept;
    Ref<Scene> active;
    std::vector<PendingLoad> loads;
    std::vector<Ref<Scene>> unloads;
    std::map<std::string, std::string, std::less<>> standIns;  ///< Scene name to resource path.
    Milliseconds longestLoad{0};
} state;

std::string FileName(const std::string& path) {
    // "Scenes/Caves/Deep" gives "Deep". Without a slash, `rfind` returns `npos`, which wraps to 0
    // when 1 is added, and the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> PathOf(std::string_view name) {
    if (const auto standIn = state.standIns.find(name); standIn != state.standIns.end()) return standIn->second;
    for (const std::string& path : Resources::List("Scenes", ".json")) {
        if (FileName(path) == name) return path;
    }
    return std::nullopt;
}

void Dispose(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    scene->Close();
    // Burying keeps the memory until `FreeBuried`, so raw pointers still held by running code do
    // not dangle at once.
    Population::Get().Bury(std::move(scene));
}

void Remove(const Scene* scene) {
    const auto found = std::ranges::find(state.loaded, scene, &std::unique_ptr<Scene>::get);
    if (found == state.loaded.end()) return;
    std::unique_ptr<Scene> removed = std::move(*found);
    // The scene leaves the list before it is closed, so destruction hooks neither find it there
    // nor upset `found` by changing the list. A null scene matches no entry and is ignored.
    state.loaded.erase(found);
    if (state.active == scene) state.active = nullptr;
    Dispose(std::move(removed));
}

std::unique_ptr<Scene> MakeEmpty(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->Holder()->Wake();
    return scene;
}

std::unique_ptr<Scene> Build(std::string_view name) {
    const std::optional<std::string> path = PathOf(name);
    if (!path) throw ResourceError(fmt::format("There is no scene \"{}\"", name));
    const Json file = Resources::ReadJson(*path);
    // If the file "Deep" declares the name "Caves", asking for "Deep" yields a scene called
    // "Caves", and asking for "Caves" later reads the same file.
    const bool hasName = file.contains("name") && file["name"].is_string();
    auto scene = std::make_unique<Scene>(hasName ? file["name"].get<std::string>() : std::string(name));
    try {
        TreeBuilder::BuildScene(*path, file, *scene->Holder());
    } catch (...) {
        // A half-built scene may already hold objects, so it is closed and buried like a finished
        // one before the error travels on.
        Dispose(std::move(scene));
        throw;
    }
    if (hasName) state.standIns[scene->Name()] = *path;
    return scene;
}

Scene* BringIn(std::unique_ptr<Scene> built, LoadMode mode) {
    // Destruction hooks may create objects, and with them a nameless scene; that goes too.
    while (mode == LoadMode::Single && !state.loaded.empty()) Remove(state.loaded.back().get());
    Scene* scene = state.loaded.emplace_back(std::move(built)).get();
    // Waking follows listing, so creation hooks can already find the scene through `Loaded` and
    // `Find`.
    scene->Holder()->Wake();
    OnLoaded()(*scene);
    return scene;
}

// An asynchronous load takes two calls: the first builds and stops at 0.9, the second brings the
// scene in and sets 1. An immediate one does both in one call. While `allowActivation` is false,
// the built scene waits and is tried again on each call.
void Advance(PendingLoad& load) {
    SceneLoad& request = *load.request;
    if (!load.built) {
        load.built = Build(request.name);
        request.progress = SceneLoad::kReady;
        if (!load.immediate) return;
    }
    if (!request.allowActivation) return;
    BringIn(std::move(load.built), request.mode);
    request.progress = 1.f;
    request.done = true;
}

void AdvanceTimed(PendingLoad& load) {
    const auto start = std::chrono::steady_clock::now();
    try {
        Advance(load);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        // Setting both flags makes `ApplyChanges` drop the load and keeps it from counting as a
        // replacement.
        load.request->done = load.request->failed = true;
    }
    // Adds up over the calls: 30 ms of building and 5 ms of bringing in count as 35. Frames in
    // between are not included.
    load.spent += std::chrono::steady_clock::now() - start;
    state.longestLoad = std::max(state.longestLoad, load.spent);
}

std::shared_ptr<SceneLoad> Request(std::string_view name, LoadMode mode, bool immediate) {
    auto request = std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode});
    state.loads.push_back({request, immediate});
    return request;
}

/// Loads asked for by scenes that have just been replaced have nobody left to want them.
void Abandon(PendingLoad& load) {
    load.request->done = load.request->failed = true;
    Dispose(std::move(load.built));
}

}  // namespace

bool Exists(std::string_view name) {
    return PathOf(name).has_value();
}

Scene* Open(std::string_view name, LoadMode mode) {
    // `Build` finishes first, so a missing file throws before any loaded scene is removed.
    return BringIn(Build(name), mode);
}
void Load(std::string_view name, LoadMode mode) {
    Request(name, mode, true);
}
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
    return Request(name, mode, false);
}
void Unload(std::string_view name) {
    // The name is looked up now, not when the frame ends. If no such scene is loaded, a null
    // reference is queued and later ignored.
    state.unloads.emplace_back(Find(name));
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> scenes;
    scenes.reserve(state.loaded.size());
    for (const auto& scene : state.loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene* Find(std::string_view name) {
    const auto found = std::ranges::find(state.loaded, name, &Scene::Name);
    return found == state.loaded.end() ? nullptr : found->get();
}

Scene* Active() {
    if (state.active) return state.active;
    // Calling this with nothing loaded creates a scene and adds it to the list.
    if (state.loaded.empty()) state.loaded.push_back(MakeEmpty(""));
    return state.loaded.front().get();
}

bool SetActive(Scene* scene) {
    if (scene) state.active = scene;
    return scene != nullptr;
}

void KeepAcrossLoads(Object* object) {
    // The kept scene is outside `state.loaded`, so neither a single load nor `Find` reaches it.
    if (!state.kept) state.kept = MakeEmpty("Kept");
    state.kept->Adopt(object);
}

Event<Scene&>& OnLoaded() {
    static Event<Scene&> event;
    return event;
}

double LongestLoadMs() {
    return state.longestLoad.count();
}

void ApplyChanges() {
    for (const Ref<Scene>& scene : std::exchange(state.unloads, {})) Remove(scene);

    // Working on a detached list lets hooks queue new loads safely; those wait for the next call.
    std::vector<PendingLoad> loads = std::exchange(state.loads, {});
    bool replaced = false;
    for (PendingLoad& load : loads) {
        AdvanceTimed(load);
        replaced |= load.request->done && !load.request->failed && load.request->mode == LoadMode::Single;
    }
    for (PendingLoad& load : loads) {
        if (load.request->done) continue;
        // Unfinished single loads survive a replacement, because they do not depend on the scenes
        // that were there.
        if (replaced && load.request->mode == LoadMode::Additive) {
            Abandon(load);
        } else {
            state.loads.push_back(std::move(load));
        }
    }
}

void Reset() {
    // Destruction hooks may create a scene or keep an object again, so this repeats until both are
    // gone.
    while (!state.loaded.empty() || state.kept) {
        while (!state.loaded.empty()) Remove(state.loaded.back().get());
        Dispose(std::move(state.kept));
    }
    for (PendingLoad& load : state.loads) Abandon(load);
    state = {};
}

}  // namespace Scenes
}  // namespace engine
