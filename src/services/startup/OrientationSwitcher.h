/// Shows the one of its child views that suits the shape of its canvas, and scales the canvas to match.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game::KestrelDemo {

/// Views that are not set are looked for by name: "Landscape", "Portrait", "LandscapeTablet" and "PortraitTablet".
class OrientationSwitcher : public Component {
public:
    /// A screen whose sides are closer in length than this is a tablet's.
    static constexpr float TABLETRATIOCUTOFF = 1.5f;

    static void Describe(Fields<OrientationSwitcher>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Object> landscape, portrait;
    Ref<Object> landscapeTablet, portraitTablet;  ///< Optional, as a pair.
    Vec2 landscapeRR{1920.f, 1080.f};
    Vec2 portraitRR{1080.f, 1980.f};
};

}  // namespace game::KestrelDemo
