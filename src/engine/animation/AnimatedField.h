/// The live field that a track's target names, read and written without knowing its class.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatedField {
public:
    /// `target` is "Child/Path:Class.field.axis". Without a path it is on `root`; without a class, on the transform;
    /// without an axis (x, y, z, w or r, g, b, a), the whole value. "Child:active" switches the child on and off.
    /// Nothing when `root` has no such child or component. Throws `ResourceError` for a name that could never be right.
    static std::optional<AnimatedField> Find(Object& root, std::string_view target);

    const TypeInfo& Type() const;
    /// Empty once the component is gone.
    Value Get() const;
    void Set(const Value& value) const;

    bool operator==(const AnimatedField&) const = default;

private:
    Ref<Component> _component;
    const FieldInfo* _field = nullptr;
    std::optional<int> _axis;
};

/// Floats, vectors and colours blend. Anything else stays `from` until `progress` reaches 1.
Value Blend(const Value& from, const Value& to, float progress);
bool CanBlend(const Value& value);

}  // namespace engine
