/// Menu items set evenly round a circle that turns as a whole. Angles are degrees.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class CircularLevelSelect : public Component {
public:
    static void Describe(Fields<CircularLevelSelect>& fields);

    /// Puts item 0 at the top, and the rest clockwise.
    void RepositionItems();

    int ItemCount() const { return static_cast<int>(ClockItems.size()); }
    /// Null outside the circle.
    Object* GetClockItem(int index) const;
    /// From one item to the next.
    float AngleOffset() const;
    /// The turn that brings the item to the top.
    float GetAngleOfItem(int index) const { return AngleOffset() * static_cast<float>(index); }
    /// At once.
    void TurnToItem(int index) { GetTransform()->SetAngle(GetAngleOfItem(index)); }

    void OnSnapToItem(int index, Vec3 /*point*/) { CurrentSelectedIndex = index; }
    /// Presses the current item's door.
    void OnPressEnter();
    /// The object turns with the circle from now on.
    void AddToRotationChangeList(Object* object);

    std::vector<Ref<Object>> ClockItems;
    Ref<Transform> Centre;
    Ref<Transform> CameraPoint;
    float Distance = 0.f;  ///< The radius.
    int CurrentSelectedIndex = 0;

private:
    void OnCreate() override { RepositionItems(); }
    void OnUpdate() override;

    float _angleOverride = 0.f;  ///< Above 0, replaces the even spacing.
    std::vector<Ref<Object>> _onRotationChangeList;
};

}  // namespace game
