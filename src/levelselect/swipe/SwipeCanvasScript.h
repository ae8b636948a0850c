/// Slides one of the swipe pages out and the next in: onwards from above, and back from below.
#pragma once

#include <functional>

#include "ui/blocks/AbstractGestureListener.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The page that slides out is closed. Only one slide runs at a time.
class SwipeCanvasScript : public AbstractGestureListener {
public:
    static void Describe(Fields<SwipeCanvasScript>& fields);

    /// Returns the next page; null, with nothing done, while a slide runs. Both callbacks run before it returns.
    Object* TransitionUpwards(Object* canvasGO, const std::function<void()>& preTransition = {},
                              const std::function<void()>& postTransition = {});

    bool DoSwipeRight() override { return true; }
    bool DoSwipeUp() override { return true; }
    bool DoSwipeLeft() override { return true; }
    /// Goes back.
    bool DoSwipeDown() override;
    void TapToSwipeDown() { DoSwipeDown(); }

    void SetDownCanvasName(std::string name) { downCanvasName = std::move(name); }
    void SetNum(int no) { num = no; }

private:
    void OnStart() override;
    void OnUpdate() override;
    /// `direction` is 1 to move both pages up, or -1 down.
    void Slide(const Object& incoming, float direction);

    std::string downCanvasName;  ///< The key of the page that "back" leads to.
    int num = 0;                 ///< The theme that that page shows; 0 for none.
    Ref<RectTransform> backgroundTrans;
};

}  // namespace game
