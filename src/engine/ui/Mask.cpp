/*
 * Works out the window by pushing each side of the object's rectangle out by its overhang; a
 * negative overhang pulls the side in.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

REGISTER_COMPONENT(Mask);

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("overhang", &Mask::Overhang);
}

Rect Mask::Window() const {
    const Rect area = RectTransform::Of(GetObject())->Area();
    return {area.min - Vec2(Overhang[0], Overhang[1]), area.max + Vec2(Overhang[2], Overhang[3])};
}

}  // namespace engine
