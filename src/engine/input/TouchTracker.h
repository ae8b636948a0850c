/// Turns the stream of finger reports into touches with one phase a frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

/// A touch always begins where the finger landed and visits the place where it lifted before it ends, however few
/// frames the gesture took: a flick is spread over three.
class TouchTracker {
public:
    /// Whatever the source uses to tell its fingers apart.
    using SourceId = std::int64_t;

    void Press(SourceId source, Vec2 position);
    /// Ignored for a finger that is not down.
    void Move(SourceId source, Vec2 position);
    void Lift(SourceId source, Vec2 position);
    void CancelAll();

    void Advance();
    std::span<const Touch> Touches() const { return _touches; }

private:
    struct Contact {
        SourceId source = 0;
        Vec2 landed{0.f}, latest{0.f};
        std::optional<TouchPhase> ending;
        std::optional<Touch> shown;  ///< None until its first frame.
    };

    Contact* FindDown(SourceId source);
    bool CanBegin(const Contact& waiting) const;
    int FreeFingerId() const;
    static void Continue(Contact& contact);

    std::vector<Contact> _contacts;
    std::vector<Touch> _touches;
};

}  // namespace engine
