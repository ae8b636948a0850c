/*
 * Builds the scene tree and keeps each object's activity in step with it. Parents own their
 * children and objects own their components, while plain pointers lead back up. A change of
 * switch, parent or dormancy first updates the flags down the subtree, then runs the hooks of the
 * components affected. Destruction finishes the components, expires the tree and hands it to
 * `Population`.
 */
#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <deque>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Population.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Borrow(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const auto& item : owned) pointers.push_back(item.get());
    return pointers;
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owned, const T* item) {
    // The item must be in the list, as the search result is used unchecked. Moving it out first
    // leaves `erase` a null slot, so the item is not destroyed.
    const auto found = std::ranges::find(owned, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*found);
    owned.erase(found);
    return extracted;
}

Routine DestroyLater(Ref<Object> object, float delay) {
    co_await Seconds(delay);
    object->Destroy();
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {
    // The object is still dormant here, so the transform gets no hooks until `Wake`.
    _transform = Add<Transform>();
}

Object::~Object() = default;

std::unique_ptr<Object> Object::Make(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

Object* Object::CreateDormant(std::string name, Object* parent) {
    if (!parent) parent = Scenes::Active()->Holder();
    if (!parent->IsAlive()) ThrowDeadReference();
    Object* object = parent->_children.emplace_back(Make(std::move(name))).get();
    object->_parent = parent;
    return object;
}

Object* Object::Create(std::string name, Object* parent) {
    Object* object = CreateDormant(std::move(name), parent);
    object->Wake();
    return object;
}

void Object::Wake() {
    _dormant = false;
    RefreshActive();
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    // Creation has its own loop, so an `OnEnable` called from the next one finds its neighbours'
    // `OnCreate` already done.
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) {
        // Asked afresh, since a hook in either loop may have switched the object again.
        if (!component->_object->_activeInScene) component->StopAllRoutines();
        component->UpdateRunning();
    }
}

void Object::PropagateActive(std::vector<Component*>& affected) {
    const bool active = _active && !_dormant && IsAlive() && (!_parent || _parent->_activeInScene);
    // An unchanged object ends the walk, because everything below depends on it: switching on a
    // child of an inactive parent gives false against false and reaches no component.
    if (std::exchange(_activeInScene, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(affected);
}

Scene* Object::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (IsAlive()) MoveUnder(parent ? *parent : *GetScene()->Holder(), keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (&parent == _parent || _dying) return;
    if (!parent.IsAlive()) ThrowDeadReference();
    if (parent.IsUnder(this)) throw std::logic_error("\"" + _name + "\" cannot be put under itself");

    // Read before the move, while the place still follows from the old parent.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    Vec3 scale = _transform->WorldScale();
    // Ownership passes straight from the old list to the new one; `_parent` is null until the next
    // line.
    parent._children.push_back(Detach());
    _parent = &parent;
    _transform->Invalidate();
    if (keep == Keep::WorldPlace) {
        const Vec3 parentScale = parent._transform->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes a
            // local 3. Where the parent's axis is 0 the world value stays, which avoids a division
            // by zero.
            if (parentScale[axis] != 0.f) scale[axis] /= parentScale[axis];
        }
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        _transform->SetLocalScale(scale);
    }
    RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
    return Extract(std::exchange(_parent, nullptr)->_children, this);
}

bool Object::IsUnder(const Object* ancestor) const {
    return this == ancestor || (_parent && _parent->IsUnder(ancestor));
}

std::vector<Object*> Object::Children() const {
    return Borrow(_children);
}

std::vector<Object*> Object::Tree(Search search) {
    std::vector<Object*> objects;
    AppendTree(objects, search);
    return objects;
}

void Object::AppendTree(std::vector<Object*>& objects, Search search) {
    objects.push_back(this);
    for (const auto& child : _children) {
        // Tests the child's own switch, not its activity in the scene, so a tree under an inactive
        // parent can still be searched. The starting object is listed whatever its state.
        if (child->_active || search == Search::IncludeInactive) child->AppendTree(objects, search);
    }
}

Found<Object> Object::FindChild(std::string_view path) const {
    if (Object* found = FindPath(path)) return found;
    return Found<Object>::Missing(
        std::make_shared<const MissingError>(fmt::format("child \"{}\"", path), fmt::format("under \"{}\"", Path())));
}

Object* Object::FindPath(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // "Body/Wing" matches "Body" here and looks for "Wing" below it. A failure goes on to the
        // next sibling, since several may share a name.
        if (Object* found = slash == path.npos ? child.get() : child->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::FindBelow(std::string_view name) const {
    // Goes breadth first: each object in the queue is asked for its direct children before deeper
    // levels are reached, so the nearest match wins.
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        if (Object* found = open.front()->FindPath(name)) return found;
        for (const auto& child : open.front()->_children) open.push_back(child.get());
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

Component* Object::Add(std::unique_ptr<Component> component) {
    if (!IsAlive()) ThrowDeadReference();
    Component* added = _components.emplace_back(std::move(component)).get();
    added->_object = this;
    Population::Get().Enrol(*added);
    // Creation must come first, as `UpdateRunning` enables nothing that is not created; both need
    // `_object`.
    added->CreateIfActive();
    added->UpdateRunning();
    return added;
}

std::vector<Component*> Object::Components() const {
    return Borrow(_components);
}

std::unique_ptr<Component> Object::Release(Component& component) {
    return Extract(_components, &component);
}

void Object::Destroy(float delay) {
    if (delay > 0.f) {
        Routines::Start(this, DestroyLater(this, delay));
    } else {
        Population::Get().Doom(this);
    }
}

void Object::DestroyNow() {
    if (_dying) return;
    // Destruction hooks still see the whole tree alive; they may add to it, so it is listed afresh afterwards.
    const std::vector<Object*> tree = Tree(Search::IncludeInactive);
    // Marks the whole tree before the first hook, so a hook that calls `DestroyNow` or `SetParent`
    // on part of it changes nothing.
    for (Object* object : tree) object->_dying = true;
    for (const Object* object : tree) {
        for (Component* component : object->Components()) component->Finish();
    }
    for (Object* object : Tree(Search::IncludeInactive)) {
        for (Component* component : object->Components()) {
            // Does nothing for components finished above; it is for those that the hooks added.
            component->Finish();
            component->Expire();
        }
        object->_dying = true;
        object->_activeInScene = false;
        object->Expire();
    }
    // Handing over the top is enough, as it owns everything below.
    if (_parent) Population::Get().Bury(Detach());
}

}  // namespace engine
