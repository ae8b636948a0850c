/// Lets gradients, curves and ranges be stored fields.
#pragma once

#include "engine/render/Gradient.h"
#include "engine/scene/Fields.h"

namespace engine {

// Stores a ramp as its bare list of stops, so it shares the type and the format of a plain vector.
template <class T>
struct FieldCodec<Ramp<T>> {
    using Stops = FieldCodec<std::vector<T>>;

    static TypeInfo Type() { return Stops::Type(); }
    static Value Pack(const Ramp<T>& member) { return Stops::Pack(member.stops); }
    static void Unpack(const Value& value, Ramp<T>& member) { Stops::Unpack(value, member.stops); }
};

template <>
struct FieldCodec<Range> {
    using Ends = FieldCodec<std::vector<float>>;

    static TypeInfo Type() { return Ends::Type(); }
    static Value Pack(Range member) { return Ends::Pack({member.min, member.max}); }
    static void Unpack(const Value& value, Range& member) {
        std::vector<float> ends;
        Ends::Unpack(value, ends);
        // The first and last numbers become the ends: [4] gives 4 to 4, and [1, 5, 9] gives 1 to
        // 9. An empty list gives 0 to 0.
        member = ends.empty() ? Range() : Range(ends.front(), ends.back());
    }
};

}  // namespace engine
