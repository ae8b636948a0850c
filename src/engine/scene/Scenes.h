/// Scenes: named sets of objects that are loaded and unloaded together, from the files under "Scenes/".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene final : public Referable {
public:
    /// A new scene is dormant until its holder is woken.
    explicit Scene(std::string name);

    const std::string& Name() const { return _name; }
    std::vector<Object*> Roots() const { return _holder->Children(); }
    /// Moves `object` to the top of this scene, keeping its place in the world.
    void Adopt(Object* object) { object->MoveUnder(*_holder, Keep::WorldPlace); }
    /// The hidden object above the top-level ones. As a parent, it means the top of this scene.
    Object* Holder() const { return _holder.get(); }
    /// Destroys the scene's objects and turns references to it null.
    void Close();

private:
    std::string _name;
    std::unique_ptr<Object> _holder;
};

enum class LoadMode {
    Single,    ///< Replaces every loaded scene and becomes the active one.
    Additive,  ///< Joins the loaded scenes.
};

/// A scene on its way in.
struct SceneLoad {
    /// The progress at which the scene is built and waits for `allowActivation`.
    static constexpr float kReady = 0.9f;

    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    float progress = 0.f;
    bool done = false;
    bool failed = false;  ///< Done without a scene. The reason is logged, and the loaded scenes stay.
};

/// A scene is asked for by its file's name, whichever sub-folder that is in. A file that declares another "name" loads
/// under that name, and from then on stands in for the scene of that name.
namespace Scenes {

bool Exists(std::string_view name);

/// Loads at once, for the start of a run; never from inside a frame. Throws `ResourceError`.
Scene* Open(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads when this frame ends.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Builds the scene when this frame ends, and brings it in a frame later unless it is held back.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Unloads when this frame ends.
void Unload(std::string_view name);

/// In the order they were loaded.
std::vector<Scene*> Loaded();
/// Null unless loaded.
Scene* Find(std::string_view name);

/// The scene that new objects go into. Never null: before the first load it is an empty, nameless one.
Scene* Active();
/// False, with no change, for a null scene.
bool SetActive(Scene* scene);

/// Moves `object` out of its scene to where scene changes do not reach it.
void KeepAcrossLoads(Object* object);

/// Raised after a scene's creation hooks, before its start hooks.
Event<Scene&>& OnLoaded();
/// The longest that building and bringing in one scene has taken, in milliseconds of real time.
double LongestLoadMs();

/// For the frame loop.
void ApplyChanges();
void Reset();

}  // namespace Scenes
}  // namespace engine
