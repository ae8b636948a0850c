/// A thing in a scene: a name, a place in the tree, and the components that give it looks and behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Found.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;
class Scene;
class Transform;

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes parent.
enum class Keep { WorldPlace, LocalPlace };

/// Pointers handed out here are good until the frame ends; store a `Ref`. Lists are copies, safe to walk while
/// objects come and go.
class Object final : public Referable {
public:
    /// A new empty object under `parent`, or at the top of the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    /// The same, but neither it nor anything put under it is active, or gets a hook, until `Wake`.
    static Object* CreateDormant(std::string name, Object* parent = nullptr);
    void Wake();
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, such as "Canvas/Drawer/Close".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// The object's own switch, whatever its parents' say.
    bool IsActive() const { return _active; }
    /// Switched on, as are all its parents.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);

    Transform* GetTransform() const { return _transform; }
    Scene* GetScene() const;

    /// Null at the top of a scene.
    Object* Parent() const { return _parent && !_parent->_scene ? _parent : nullptr; }
    /// Null moves the object to the top of its scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlace);
    /// True for `ancestor` itself too.
    bool IsUnder(const Object* ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object* Child(int index) const { return _children.at(index).get(); }
    std::vector<Object*> Children() const;
    /// This object and everything below it, parents before their children.
    std::vector<Object*> Tree(Search search = Search::ActiveOnly);
    /// A child by name, or one further down by a path such as "Body/Wing", active or not. Empty when there is none,
    /// and using it then throws with the path.
    Found<Object> FindChild(std::string_view path) const;
    /// The nearest object of that name anywhere below this one, active or not.
    Object* FindBelow(std::string_view name) const;
    int SiblingIndex() const;

    /// On an active object the component gets its creation hook before this returns.
    template <class T>
    T* Add() {
        return static_cast<T*>(Add(std::make_unique<T>()));
    }
    Component* Add(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;

    /// The first component of a class or an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAdd() {
        T* existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        AppendAll(matches);
        return matches;
    }

    /// Looks at this object first, then below it.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        for (const Object* object : Tree(search)) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> matches;
        for (const Object* object : Tree(search)) object->AppendAll(matches);
        return matches;
    }

    /// Looks at this object first, then above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParents<T>();
    }

    /// Destroys the object and its children when the frame ends, or after `delay` seconds of game time.
    void Destroy(float delay = 0.f);
    /// References turn null at once, but the memory lasts the frame: a method may destroy its own object.
    void DestroyNow();

private:
    friend class Component;
    friend class Scene;

    Object(std::string name);
    static std::unique_ptr<Object> Make(std::string name);

    template <class T>
    void AppendAll(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    Object* FindPath(std::string_view path) const;
    void AppendTree(std::vector<Object*>& objects, Search search);
    void MoveUnder(Object& parent, Keep keep);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Component> Release(Component& component);
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _active = true;
    bool _activeInScene = false;
    bool _dormant = true;
    bool _dying = false;
    Object* _parent = nullptr;
    Scene* _scene = nullptr;  ///< Set only on the hidden object that holds a scene's top-level objects.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
};

}  // namespace engine
