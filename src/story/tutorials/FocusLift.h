/// The objects that a tutorial step talks about, and the means to lift them above the veil and put them back.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class Drawable;
}

namespace game {

class FocusLift {
public:
    FocusLift() = default;
    /// Records the sorting layers as they are now. Objects that are null, or are destroyed later, are left out.
    explicit FocusLift(std::vector<Ref<Object>> objects);

    void ChangeFocusLayerToUI() const;
    void ChangeFocusLayerToOriginal() const;

    /// Where the objects' pictures are on the screen just now, in pixels.
    std::vector<Rect> ScreenAreas() const;

private:
    struct Layer {
        Ref<Drawable> drawable;
        int id = 0;
        int order = 0;
    };

    void SaveFocusLayers();
    /// The renderers in the objects' trees, and the canvas of an object that is an image.
    std::vector<Drawable*> Drawables() const;

    std::vector<Ref<Object>> _objects;
    std::vector<Layer> originalLayers;
};

}  // namespace game
