/// Scales a screen canvas with the window. Without one, a layout unit is a pixel.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// By default the window's shorter side is 1080 layout units long, upright or wide.
class CanvasScaler final : public Component {
public:
    static constexpr float kFit = -1.f;

    static void Describe(Fields<CanvasScaler>& fields);

    float PixelsPerUnit(Vec2 screenSize) const;

    Vec2 ReferenceResolution{1080.f};
    /// 0 keeps the reference's width and 1 its height; `kFit` keeps all of it on screen.
    float Match = kFit;
};

}  // namespace engine
