/*
 * Resolves a textual target once into a component, a field and perhaps one axis, and afterwards
 * reads and writes through those. An axis is never reached directly: Get and Set fetch the whole
 * value through the field and work on the float inside that copy. Blend works on such values
 * without knowing the field they came from.
 */
#include "engine/animation/AnimatedField.h"

#include "engine/base/Resources.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ValueReader.h"

namespace engine {
namespace {

template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Color>;

/// An object's switch, dressed as a field of its transform.
const FieldInfo& ActiveField() {
    // The holder is the transform that Find settled on, and its object supplies the switch. One
    // static instance keeps the address stable for the pointer that AnimatedField stores and
    // compares.
    static const FieldInfo field{
        "active", &TypeOf<bool>(),
        [](const void* holder) { return Value{static_cast<const Component*>(holder)->GetObject()->IsActive()}; },
        [](void* holder, const Value& on) { static_cast<Component*>(holder)->GetObject()->SetActive(on.As<bool>()); }};
    return field;
}

/// Takes the text up to the first point off the front of `text`.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find('.'));
    // For "position.x" the word is "position" and "x" is left. Without a point the word is all of
    // the text, and the min keeps the cut from running past its end.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

int AxisNamed(std::string_view name, const TypeInfo& type) {
    using enum TypeInfo::Kind;
    const std::string_view axes = type.kind == Color  ? "rgba"
                                  : type.kind == Vec4 ? "xyzw"
                                  : type.kind == Vec3 ? "xyz"
                                  : type.kind == Vec2 ? "xy"
                                                      : "";
    // The length test matters because find would accept "yz" inside "xyz" as axis 1.
    const size_t axis = name.size() == 1 ? axes.find(name) : axes.npos;
    if (axis == axes.npos) throw ResourceError(fmt::format("no axis \"{}\"", name));
    return static_cast<int>(axis);
}

float& AxisOf(Value& value, int axis) {
    if (auto* color = std::get_if<Color>(&value.data))
        return *std::array{&color->r, &color->g, &color->b, &color->a}[axis];
    if (auto* vector = std::get_if<Vec2>(&value.data)) return (*vector)[axis];
    if (auto* vector = std::get_if<Vec3>(&value.data)) return (*vector)[axis];
    return std::get<Vec4>(value.data)[axis];
}

}  // namespace

// The field and axis are checked before the component is asked for, so a misspelt field throws
// even when the child is missing, while a missing child or component merely gives nothing.
std::optional<AnimatedField> AnimatedField::Find(Object& root, std::string_view target) {
    const size_t colon = target.find(':');
    const Object* object = colon == target.npos ? &root : root.FindChild(target.substr(0, colon)).Get();
    std::string_view rest = colon == target.npos ? target : target.substr(colon + 1);

    const bool namesClass = !rest.empty() && std::isupper(static_cast<unsigned char>(rest.front()));
    const std::string_view classKey = namesClass ? TakeWord(rest) : "Transform";
    const std::string_view name = TakeWord(rest);

    AnimatedField found;
    found._field = !namesClass && name == "active" ? &ActiveField() : ClassOfKey(classKey).FindField(name);
    if (!found._field) throw ResourceError(fmt::format("{} has no field \"{}\"", classKey, name));
    if (!rest.empty()) found._axis = AxisNamed(rest, *found._field->type);
    found._component = object ? FindComponent(*object, classKey) : nullptr;
    return found._component ? std::optional(found) : std::nullopt;
}

const TypeInfo& AnimatedField::Type() const {
    return _axis ? TypeOf<float>() : *_field->type;
}

Value AnimatedField::Get() const {
    if (!_component) return {};
    Value whole = _field->get(_component.Get());
    return _axis ? Value{AxisOf(whole, *_axis)} : whole;
}

void AnimatedField::Set(const Value& value) const {
    if (!_component || value.IsEmpty()) return;
    if (!_axis) return _field->set(_component.Get(), value);
    // Setting axis 1 of (1, 2, 3) to 5 writes back (1, 5, 3); reading first keeps the other axes.
    Value whole = _field->get(_component.Get());
    AxisOf(whole, *_axis) = value.As<float>();
    _field->set(_component.Get(), whole);
}

// From 10 to 20 at 0.25 gives 12.5, whereas a bool keeps its old value even at 0.99.
Value Blend(const Value& from, const Value& to, float progress) {
    const auto blend = [&]<class T>(const T& start) -> Value {
        if constexpr (Blendable<T>) {
            return {Lerp(start, to.As<T>(), progress)};
        } else {
            return progress < 1.f ? from : to;
        }
    };
    return std::visit(blend, from.data);
}

bool CanBlend(const Value& value) {
    return std::visit([]<class T>(const T&) { return Blendable<T>; }, value.data);
}

}  // namespace engine
