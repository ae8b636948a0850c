/// Clips the widgets on and below its object to its rectangle, for the eye and for the pointer.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Mask final : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    /// What shows, in the object's own space.
    Rect Window() const;

    Vec4 Overhang{0.f};  ///< How far the window reaches past the rectangle: left, bottom, right, top.
};

}  // namespace engine
