/// A component that takes a place in the drawing order.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;

/// Back to front: by sorting layer (listed in "project.json"), by order, by z from far to near, then oldest first.
class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    const std::string& SortingLayer() const;
    /// Throws `ResourceError` for an unknown name.
    void SetSortingLayer(std::string_view name);
    /// 0 is "Default", and ids grow towards the front.
    int SortingLayerId() const { return _sortingLayer; }
    /// An unknown id stands for "Default".
    void SetSortingLayerId(int id);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Called only while the component runs, and perhaps not at all: it must change nothing that the game can see.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn in screen pixels, after every camera and its effects.
    virtual bool IsOverlay() const { return false; }
    /// By default, when the object's layer is in the camera's mask.
    virtual bool IsSeenBy(const Camera& camera) const;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
