/// Gives its object's polygon collider the outline of the opaque pixels of the picture that its sprite shows, and
/// traces it again whenever it is handed a new picture.
#pragma once

#include "devtools/OutlineTracer.h"
#include "engine/scene/Component.h"

namespace game {

class PolygonColliderGenerator : public Component {
public:
    static void Describe(Fields<PolygonColliderGenerator>& fields);

    /// Shows the picture in the object's sprite renderer, centred, at that many pixels to the local unit, and traces
    /// it. Without drawing, as in the unit tests, only the tracing is done.
    void SetPicture(const Bitmap& picture, float pixelsPerUnit);
    /// The outlines last traced, in pixels.
    const std::vector<OutlineTracer::Outline>& Outlines() const { return _outlines; }

    bool RunInPlayMode = true;
    float DistanceThreshold = 2.f;  ///< Pixels.

private:
    std::vector<OutlineTracer::Outline> _outlines;
};

}  // namespace game
