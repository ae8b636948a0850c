/*
 * Creates object trees at run time, from a template file or from a live object. Both forms of
 * `Instantiate` go through `Spawn`, which makes a dormant root, has it filled, applies the
 * placement and wakes it last. `TreeCopier` does the filling for live objects, pairing each
 * original with its copy so that links can be redirected.
 */
#include "engine/scene/Template.h"

#include <unordered_map>

#include "engine/base/Resources.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

/// Copies a tree in two passes: first its shape, then the fields, once every link has something to point at.
class TreeCopier {
public:
    void CopyShape(Object& original, Object& copy) {
        // Each pair is recorded for `Redirect`, which needs the whole map; `CopyFields` must
        // therefore wait until the outermost call has returned.
        _copies[&original] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActive());
        for (Component* component : original.Components()) CopyComponent(*component, copy);
        for (Object* child : original.Children()) CopyShape(*child, *Object::Create(child->Name(), &copy));
    }

    void CopyFields() const {
        for (const auto& [original, copy] : _components) {
            for (const FieldInfo* field : original->GetClass()->AllFields()) {
                Value value = field->get(original);
                Redirect(value);
                field->set(copy, value);
            }
        }
    }

private:
    void CopyComponent(Component& original, Object& copy) {
        if (auto* transform = dynamic_cast<Transform*>(&original)) {
            // A new object already has its transform, so the values are copied into that one. It
            // stays out of `_components` but is entered in `_copies`, so links to it are
            // redirected too.
            copy.GetTransform()->SetLocalPosition(transform->LocalPosition());
            copy.GetTransform()->SetLocalRotation(transform->LocalRotation());
            copy.GetTransform()->SetLocalScale(transform->LocalScale());
            _copies[transform] = copy.GetTransform();
            return;
        }
        const ClassInfo* info = original.GetClass();
        // Checked here so that `CopyFields` can use `GetClass` without a null check.
        if (!info) throw std::logic_error("Cannot copy the unregistered class " + TypeName(typeid(original)));
        _components.emplace_back(&original, copy.Add(info->create()));
        _copies[&original] = _components.back().second;
    }

    void Redirect(Value& value) const {
        if (auto* list = std::get_if<Value::List>(&value.data)) {
            for (Value& item : *list) Redirect(item);
        } else if (auto* link = std::get_if<Value::Link>(&value.data)) {
            // A link from the root to its own child leads to the child's copy. A link to something
            // outside the tree has no entry and keeps its target, as does a null link.
            if (const auto copy = _copies.find(link->Get()); copy != _copies.end()) *link = copy->second;
        }
    }

    std::unordered_map<const Referable*, Referable*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

Object* Spawn(const std::string& name, const Placement& placement, const std::function<void(Object&)>& fill) {
    Object* object = Object::CreateDormant(name, placement.parent);
    try {
        fill(*object);
        // The placement comes after `fill`, so it overrides what the source set, and `prepare`
        // sees the final values.
        if (placement.position) object->GetTransform()->SetPosition(*placement.position);
        if (placement.rotation) object->GetTransform()->SetRotation(*placement.rotation);
        if (placement.active) object->SetActive(*placement.active);
        if (placement.prepare) placement.prepare(*object);
    } catch (...) {
        // Removes the partly filled tree, which would otherwise stay under its parent, dormant.
        object->DestroyNow();
        throw;
    }
    object->Wake();
    return object;
}

}  // namespace

bool Template::Exists() const {
    return Resources::Find(path, ".json").has_value();
}

Object* Instantiate(const Template& source, const Placement& placement) {
    return Spawn(source.Name(), placement, [&](Object& root) { TreeBuilder::BuildTemplate(source.path, root); });
}

Object* Instantiate(Object* original, const Placement& placement) {
    if (!original) ThrowDeadReference();
    // The new root is attached before the copying starts. Inside the original, it would be met as
    // one more child to copy, and the copying would never end.
    if (placement.parent && placement.parent->IsUnder(original)) {
        throw std::logic_error("\"" + original->Name() + "\" cannot be copied into itself");
    }
    return Spawn(original->Name(), placement, [&](Object& root) {
        TreeCopier copier;
        copier.CopyShape(*original, root);
        copier.CopyFields();
    });
}

}  // namespace engine
