/// Follows each finger and mouse button from press to release, and tells the objects under them.
#pragma once

#include <map>

#include "engine/ui/Handlers.h"

namespace engine {

/// Internal to the `EventSystem`.
class PointerRouter {
public:
    void Update();

private:
    struct Press {
        PointerEvent event;
        Ref<Object> pressed;
        Ref<Object> dragged;
    };

    void Hover();
    void FollowTouches();
    void FollowButton(MouseButton button);
    void Begin(int id, MouseButton button, Vec2 position);
    void Move(int id, Vec2 position);
    void End(int id, bool mayClick);

    std::map<int, Press> _presses;  ///< By finger; the other mouse buttons take negative numbers.
    Ref<Object> _hovered;
};

}  // namespace engine
