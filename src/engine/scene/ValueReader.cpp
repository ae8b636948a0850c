/*
 * Converts JSON into Values as a TypeInfo directs. ReadValue hands each value to ReadKind, which
 * picks a reader by kind; lists, records and binding arguments come back through ReadValue for
 * their parts. Links are resolved on the spot by searching outwards from the holder, so their
 * targets must already exist. Faults leave as ResourceError, including those that the JSON library
 * throws inside ReadValue.
 */
#include "engine/scene/ValueReader.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using Kind = TypeInfo::Kind;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw ResourceError(fmt::vformat(format, fmt::make_format_args(args...)));
}

// Axes that the array leaves out keep what the caller passed in: [1, 2] read over Vec3(0) gives
// (1, 2, 0), while a colour starts from Vec4(1) and so stays opaque without a fourth channel.
template <class Vector>
Vector ReadVector(const Json& json, Vector vector) {
    if (json.is_number()) return Vector(json.get<float>());
    if (!json.is_array() || json.size() < 2 || std::ssize(json) > Vector::length()) {
        Fail("{} is not a vector of {}", json.dump(), Vector::length());
    }
    for (int axis = 0; axis < std::ssize(json); ++axis) vector[axis] = json[axis].get<float>();
    return vector;
}

Color ReadColor(const Json& json) {
    if (!json.is_string()) {
        const Vec4 channels = ReadVector(json, Vec4(1.f));
        return {channels.r, channels.g, channels.b, channels.a};
    }
    const auto& text = json.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    unsigned digits = 0;
    // Parsing must reach the end of the text, or "#12345g" would pass with its first five digits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        Fail("\"{}\" is not a colour", text);
    }
    // With eight digits the lowest byte is alpha: "#ff800080" splits into 0xff8000 and 0x80, an
    // alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(digits) : Color::FromHex(digits >> 8).WithAlpha((digits & 0xff) / 255.f);
}

// An integer is taken as it stands, without a look at the members.
int ReadEnum(const Json& json, const TypeInfo& type) {
    if (json.is_number_integer()) return json.get<int>();
    const std::optional<int> value = EnumValue(*type.members, json.get<std::string>());
    if (!value) Fail("{} is no {}", json.dump(), type.name);
    return *value;
}

// A name after "!" is left out of the mask. One such name makes the mask everything but the
// excluded layers, and plain names beside it then change nothing. If "Prop" has index 3, ["Prop"]
// gives 8 and ["!Prop"] gives ~8. A bare string works too, since iterating over a single JSON
// value yields that value once.
int ReadLayerMask(const Json& json) {
    std::uint32_t included = 0, excluded = 0;
    for (const Json& item : json) {
        const auto name = item.get<std::string>();
        const bool exclude = name.starts_with('!');
        (exclude ? excluded : included) |= 1u << Layers::Index(name.substr(exclude));
    }
    return static_cast<int>(excluded ? ~excluded : included);
}

Object& FindObject(std::string_view name, Object* holder) {
    if (holder && (name.empty() || name == ".")) return *holder;
    if (holder && name == ".." && holder->Parent()) return *holder->Parent();
    // Each "../" moves the start of the search one parent up, so "../Door" looks below the parent
    // first. Going above the root leaves no holder, and the search fails.
    if (holder && name.starts_with("../")) return FindObject(name.substr(3), holder->Parent());
    // At each level the objects below come before the object itself, and the nearest level wins.
    // An ancestor can thus be linked by its plain name.
    for (Object* scope = holder; scope; scope = scope->Parent()) {
        if (Object* found = scope->FindBelow(name)) return *found;
        if (scope->Name() == name) return *scope;
    }
    if (Object* found = holder ? holder->GetScene()->Holder()->FindBelow(name) : nullptr) return *found;
    Fail("no object \"{}\" to link to", name);
}

Component& FindLinked(std::string_view link, Object* holder, std::string_view wanted,
                      const std::function<bool(Component&)>& fits) {
    const size_t colon = link.find(':');
    const Object& object = FindObject(link.substr(0, colon), holder);
    // Without a class all components are tried in order and the first that fits is taken.
    // "Door:Lever#2" leaves one candidate, which is null if "Door" has no second Lever, hence the
    // check in the loop.
    const std::vector<Component*> candidates =
        colon == link.npos ? object.Components() : std::vector{FindComponent(object, link.substr(colon + 1))};
    for (Component* candidate : candidates) {
        if (candidate && fits(*candidate)) return *candidate;
    }
    Fail("\"{}\" has no {}", link, wanted);
}

Value::Link ReadLink(const Json& json, const TypeInfo& type, Object* holder) {
    if (json.is_null()) return nullptr;
    const auto link = json.get<std::string>();
    if (type.kind == Kind::ObjectLink) return &FindObject(link, holder);
    return &FindLinked(link, holder, type.name, type.accepts);
}

std::string ReadTemplate(const Json& json) {
    if (json.is_null()) return {};
    Template source{json.get<std::string>()};
    // Checked here so that a wrong path is reported with the field that holds it.
    if (!source.Exists()) Fail("no template \"{}\"", source.path);
    return source.path;
}

Value::Asset ReadAsset(const Json& json, const TypeInfo& type) {
    if (json.is_null()) return nullptr;
    Value::Asset asset = type.load(json.get<std::string>());
    if (!asset) Fail("no {} {}", type.name, json.dump());
    return asset;
}

// Gives three members: the target component, the action's name and its argument, which stays empty
// if none is written.
Value::List ReadBinding(const Json& json, Object* holder) {
    if (json.is_null()) return {{Value::Link()}, {std::string()}, {}};
    const auto call = (json.is_object() ? json.at("call") : json).get<std::string>();
    // The last point separates the action, because the link before it may have points of its own:
    // "../Door.Open" is the object "../Door" and the action "Open".
    const size_t point = call.rfind('.');
    if (point == call.npos) Fail("\"{}\" is not of the form Object.Action", call);
    const std::string name = call.substr(point + 1);
    const auto hasAction = [&](Component& c) { return c.GetClass() && c.GetClass()->FindAction(name); };
    const bool upwards = holder && call.starts_with("^.");
    Object* from = holder;
    // "^." stands for the nearest object, from the holder upwards, with a component that has the
    // action. If there is none the loop stops at the root, and FindLinked reports the fault.
    while (upwards && from->Parent() &&
           std::ranges::none_of(from->Components(), [&](Component* c) { return hasAction(*c); })) {
        from = from->Parent();
    }
    Component& target = FindLinked(upwards ? "." : call.substr(0, point), from, "action " + name, hasAction);
    Value argument;
    if (json.contains("argument")) {
        const TypeInfo* parameter = target.GetClass()->FindAction(name)->parameter;
        if (!parameter) Fail("action {} takes no argument", name);
        // Links in the argument are looked up from the holder, not from the target or from where
        // "^." ended.
        argument = ReadValue(json["argument"], *parameter, holder);
    }
    return {{Value::Link(&target)}, {name}, argument};
}

Value::List ReadList(const Json& json, const TypeInfo& element, Object* holder) {
    if (json.is_null()) return {};
    // Only a value that is not an array can go without brackets. For a list of Vec2, [1, 2] is two
    // items, (1, 1) and (2, 2); one vector has to be [[1, 2]].
    if (!json.is_array()) return {ReadValue(json, element, holder)};
    Value::List items;
    for (const Json& item : json) items.push_back(ReadValue(item, element, holder));
    return items;
}

Value::List ReadRecord(const Json& json, const TypeInfo& type, Object* holder) {
    // Members start out empty and stay so unless the JSON gives them, which lets a later record
    // change some and leave the rest alone.
    Value::List members(type.fields.size());
    if (json.is_object()) {
        for (const auto& [key, item] : json.items()) {
            const auto field = std::ranges::find(type.fields, key, &FieldInfo::name);
            if (field == type.fields.end()) Fail("{} has no field \"{}\"", type.name, key);
            members[field - type.fields.begin()] = ReadValue(item, *field->type, holder);
        }
        return members;
    }
    // A lone value counts as an array of one and fills the first member; null has size 0 and fills
    // none.
    if (json.size() > members.size()) Fail("{} is too long for a {}", json.dump(), type.name);
    size_t index = 0;
    for (const Json& item : json) {
        members[index] = ReadValue(item, *type.fields[index].type, holder);
        ++index;
    }
    return members;
}

Value ReadKind(const Json& json, const TypeInfo& type, Object* holder) {
    switch (type.kind) {
        case Kind::Bool: return {json.get<bool>()};
        case Kind::Int: return {json.get<int>()};
        case Kind::Float: return {json.get<float>()};
        case Kind::String: return {json.get<std::string>()};
        case Kind::Vec2: return {ReadVector(json, Vec2(0.f))};
        case Kind::Vec3: return {ReadVector(json, Vec3(0.f))};
        case Kind::Vec4: return {ReadVector(json, Vec4(0.f))};
        case Kind::Color: return {ReadColor(json)};
        case Kind::Enum: return {ReadEnum(json, type)};
        case Kind::LayerMask: return {ReadLayerMask(json)};
        case Kind::ObjectLink:
        case Kind::ComponentLink: return {ReadLink(json, type, holder)};
        case Kind::Template: return {ReadTemplate(json)};
        case Kind::Asset: return {ReadAsset(json, type)};
        case Kind::Binding: return {ReadBinding(json, holder)};
        case Kind::List: return {ReadList(json, *type.element, holder)};
        case Kind::Record: return {ReadRecord(json, type, holder)};
    }
    return {};
}

}  // namespace

// Only the library's own exceptions are reworded; a ResourceError from a reader passes through. As
// parts are read by nested calls, the message quotes the innermost value: for [1, "x"] as a list
// of ints, that is "x".
Value ReadValue(const Json& json, const TypeInfo& type, Object* holder) {
    try {
        return ReadKind(json, type, holder);
    } catch (const Json::exception&) {
        Fail("{} is not a value of the kind {}", json.dump(), EnumName(type.kind));
    }
}

const ClassInfo& ClassOfKey(std::string_view classKey) {
    const ClassInfo* info = ClassInfo::Find(classKey.substr(0, classKey.find('#')));
    if (!info) Fail("unknown class \"{}\"", classKey);
    return *info;
}

Component* FindComponent(const Object& object, std::string_view classKey) {
    const ClassInfo& wanted = ClassOfKey(classKey);
    int remaining = 1;
    if (const size_t hash = classKey.find('#'); hash != classKey.npos) {
        std::from_chars(classKey.data() + hash + 1, classKey.data() + classKey.size(), remaining);
    }
    // Counts down over the components of the class or one derived from it. For "#2" the first
    // match leaves 1 and the second reaches 0 and is returned.
    for (Component* component : object.Components()) {
        const ClassInfo* info = component->GetClass();
        if (info && info->IsA(&wanted) && --remaining == 0) return component;
    }
    return nullptr;
}

}  // namespace engine
