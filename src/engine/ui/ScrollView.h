/// Moves a tall content up and down behind a mask, by dragging, by the wheel, and to keep the focus in sight.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {

class RectTransform;

/// The content is a child anchored to the top edge, so that its anchored y is how far it has scrolled.
class ScrollView final : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// Stays within the content's ends.
    void ScrollBy(float distance);

    Ref<RectTransform> Content;  ///< The first child, unless set.
    bool FollowsFocus = true;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;
    void RevealFocus();
    /// How far the content can scroll.
    float Range() const;

    Ref<RectTransform> _thumb;  ///< Optional. Its anchors mark the part that is in sight.
    bool _dragging = false;
    float _velocity = 0.f;  ///< Layout units a second.
};

}  // namespace engine
