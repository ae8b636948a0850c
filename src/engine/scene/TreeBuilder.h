/// Builds objects from scene and template files.
///
/// A scene is {"objects": [...]} with an optional "name"; a template is one object. An object is
///
///     {"name": "Lamp", "template": "Prefabs/Lantern", "tag": "Prop", "layer": "Obstacle", "active": false,
///      "position": [1, 2], "rotation": 30, "scale": 2,
///      "Lantern": {"lit": true}, "AudioSource#2": {}, "Sway": null,
///      "overrides": {"Flame": {"scale": 0.5}}, "children": [...]}
///
/// with every key optional. A capitalised key is a component: it changes the one that the template has, or adds one;
/// null removes it. "overrides" reaches the template's objects by name or path. ValueReader.h has the value forms.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"

namespace engine {

/// Both entry points fill a dormant object, and throw `ResourceError` with the file and the name at fault.
class TreeBuilder {
public:
    static void BuildScene(const std::string& path, const Json& file, Object& holder);
    static void BuildTemplate(const std::string& path, Object& root);

private:
    /// Fields are set once the whole tree stands, so that links can point anywhere in it.
    struct Assignment {
        Ref<Component> component;
        const FieldInfo* field;
        const Json* value;
        std::string_view file;
    };

    void ApplyTemplate(const std::string& path, Object& object);
    void Apply(const Json& description, Object& object, std::string_view file);
    void ApplyKey(const std::string& key, const Json& value, Object& object, std::string_view file);
    void ApplyComponent(const std::string& key, const Json& fields, Object& object, std::string_view file);
    void AddChildren(const Json& descriptions, Object& parent, std::string_view file);
    void Assign(Component& component, const std::string& fieldName, const Json& value, std::string_view file);
    void RunAssignments() const;

    std::vector<Assignment> _assignments;
    int _templateDepth = 0;
};

}  // namespace engine
