/*
 * Turns the JSON of a scene or template into objects in two passes. The first walks the
 * description through Apply and ApplyKey, going down into templates, children and overrides; it
 * creates objects and components at once but only queues field values. The second, RunAssignments,
 * reads and sets those values when the tree is complete. The queue holds pointers into the JSON
 * and views of the file paths, so both must outlive the builder.
 */
#include "engine/scene/TreeBuilder.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "engine/scene/ValueReader.h"

namespace engine {
namespace {

constexpr int kDeepestTemplate = 32;

/// A fault that already names its file and object.
struct LocatedError : ResourceError {
    using ResourceError::ResourceError;
};

// Calls nest along with the description, so a fault that is already located passes through
// unchanged and the message names the innermost place: a bad field in a template names the
// template's file, not the scene that uses it.
template <class Work>
void Locating(std::string_view file, const Object& object, std::string_view key, Work work) {
    try {
        work();
    } catch (const LocatedError&) {
        throw;
    } catch (const std::exception& fault) {
        throw LocatedError(fmt::format("{}.json: \"{}\", {}: {}", file, object.Path(), key, fault.what()));
    }
}

/// The path and contents of a template, parsed once and kept for the run.
const std::pair<const std::string, Json>& TemplateFile(const std::string& path) {
    // Map nodes stay put when others are added; queued assignments rely on that, as they point at
    // values and paths in here. A read that throws stores nothing.
    static std::map<std::string, Json> files;
    const auto found = files.find(path);
    return found != files.end() ? *found : *files.emplace(path, Resources::ReadJson(path)).first;
}

const Json& Expect(const Json& json, Json::value_t type) {
    if (json.type() != type) throw ResourceError(fmt::format("expected an {}", Json(type).type_name()));
    return json;
}

}  // namespace

void TreeBuilder::BuildScene(const std::string& path, const Json& file, Object& holder) {
    TreeBuilder builder;
    Locating(path, holder, "objects", [&] { builder.AddChildren(file.at("objects"), holder, path); });
    builder.RunAssignments();
}

void TreeBuilder::BuildTemplate(const std::string& path, Object& root) {
    TreeBuilder builder;
    builder.ApplyTemplate(path, root);
    builder.RunAssignments();
}

void TreeBuilder::ApplyTemplate(const std::string& path, Object& object) {
    // The 33rd nested level throws, which ends a cycle of templates. The count drops again on the
    // way out, so siblings do not add up.
    if (++_templateDepth > kDeepestTemplate) throw ResourceError("the template contains itself");
    const auto& [file, description] = TemplateFile(path);
    Locating(file, object, "template", [&] { Apply(description, object, file); });
    --_templateDepth;
}

void TreeBuilder::Apply(const Json& description, Object& object, std::string_view file) {
    // The template goes first, so that the object's own keys find its components and children, and
    // queue their values after the template's. Nested templates find the object already named by
    // the outermost one; a "name" key still replaces that.
    if (Expect(description, Json::value_t::object).contains("template")) {
        const Template source{description["template"].get<std::string>()};
        if (object.Name().empty()) object.SetName(source.Name());
        ApplyTemplate(source.path, object);
    }
    for (const auto& [key, value] : description.get_ref<const Json::object_t&>()) {
        if (key != "template") Locating(file, object, key, [&] { ApplyKey(key, value, object, file); });
    }
}

void TreeBuilder::ApplyKey(const std::string& key, const Json& value, Object& object, std::string_view file) {
    if (key == "name") {
        object.SetName(value.get<std::string>());
    } else if (key == "tag") {
        object.SetTag(value.get<std::string>());
    } else if (key == "layer") {
        object.SetLayer(Layers::Index(value.get<std::string>()));
    } else if (key == "active") {
        object.SetActive(value.get<bool>());
    } else if (key == "position" || key == "rotation" || key == "scale") {
        Assign(*object.GetTransform(), key, value, file);
    } else if (key == "children") {
        AddChildren(value, object, file);
    } else if (key == "overrides") {
        for (const auto& [name, changes] : Expect(value, Json::value_t::object).items()) {
            Object* target = object.FindBelow(name);
            if (!target) throw ResourceError(fmt::format("no object \"{}\" to override", name));
            Apply(changes, *target, file);
        }
    } else {
        ApplyComponent(key, value, object, file);
    }
}

void TreeBuilder::ApplyComponent(const std::string& key, const Json& fields, Object& object, std::string_view file) {
    Component* component = FindComponent(object, key);
    if (fields.is_null()) {
        // Values already queued for a removed component stay in the queue, and RunAssignments
        // skips them when the reference has become null.
        if (!component || component == object.GetTransform()) throw ResourceError("no such component to remove");
        return component->DestroyNow();
    }
    if (!component) {
        // With one AudioSource present, "AudioSource#2" finds nothing above and so adds the
        // second.
        const ClassInfo& info = ClassOfKey(key);
        if (!info.create || key.starts_with("Transform#")) throw ResourceError("this class cannot be added");
        component = object.Add(info.create());
    }
    for (const auto& [name, value] : Expect(fields, Json::value_t::object).items())
        Assign(*component, name, value, file);
}

void TreeBuilder::AddChildren(const Json& descriptions, Object& parent, std::string_view file) {
    for (const Json& description : Expect(descriptions, Json::value_t::array)) {
        Apply(description, *Object::Create("", &parent), file);
    }
}

void TreeBuilder::Assign(Component& component, const std::string& fieldName, const Json& value, std::string_view file) {
    const FieldInfo* field = component.GetClass()->FindField(fieldName);
    if (!field) throw ResourceError(fmt::format("unknown field \"{}\"", fieldName));
    _assignments.push_back({&component, field, &value, file});
}

void TreeBuilder::RunAssignments() const {
    // An overridden value is never read: it may link to something that is not there. Records merge instead.
    std::map<std::pair<const Component*, const FieldInfo*>, const Assignment*> last;
    // Later entries overwrite earlier ones, so the last assignment to each field remains. If a
    // template gives position [1, 2] and the scene [5, 2], only [5, 2] is read. Records are exempt
    // because a later one may fill only some members: they all run, in order.
    for (const Assignment& assignment : _assignments) last[{assignment.component, assignment.field}] = &assignment;

    for (const Assignment& assignment : _assignments) {
        Component* component = assignment.component;
        const FieldInfo& field = *assignment.field;
        const bool overridden = last[{component, &field}] != &assignment && field.type->kind != TypeInfo::Kind::Record;
        if (!component || overridden) continue;
        Locating(assignment.file, *component->GetObject(), field.name,
                 [&] { field.set(component, ReadValue(*assignment.value, *field.type, component->GetObject())); });
    }
}

}  // namespace engine
