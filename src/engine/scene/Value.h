/// A stored field's value in a form that needs no knowledge of its class: what scenes, copies and animations move.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

/// Enumerations and layer masks are held as ints, templates as their paths, and a record as the list of its members
/// in the order described. An empty value leaves a record's member as it is.
struct Value {
    using Link = Ref<Referable>;
    using Asset = std::shared_ptr<void>;
    using List = std::vector<Value>;

    std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4, Color, Link, Asset, List> data;

    // All in the .cpp: a variant this wide would add a second to every file that describes a class.
    Value();
    template <class T>
    requires(!std::same_as<T, Value> && !std::is_pointer_v<T>) Value(T content);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    bool IsEmpty() const { return data.index() == 0; }

    /// Throws when the value holds something else.
    template <class T>
    const T& As() const;
};

}  // namespace engine
