/// Decorations that change with their place on the screen.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class ScreenSpaceActivator : public Component {
public:
    static void Describe(Fields<ScreenSpaceActivator>& fields);

protected:
    /// Each frame. `proportion` is how far through the band the object is along each axis, from 0 to 1.
    virtual void UpdateWithViewport(Vec2 /*viewportPoint*/, Vec2 /*proportion*/) {}

private:
    void OnUpdate() override;

    // The band, in viewport coordinates.
    float _leftX = 0.f, _rightX = 1.f, _lowerY = 0.f, _upperY = 1.f;
    bool _invert = true;
};

/// Its sprite's alpha follows its height in the band.
class ScreenSpaceAlphaActivator : public ScreenSpaceActivator {
    void UpdateWithViewport(Vec2 viewportPoint, Vec2 proportion) override;
};

}  // namespace game
