/*
 * Places items round a centre and translates item indexes into angles, which serve both for the
 * layout and as targets for turning the circle. The items become children of the circle, so one
 * rotation carries them all. When the spacing comes from the item count, a change to the list
 * calls for `RepositionItems` again.
 */
#include "levelselect/circles/CircularLevelSelect.h"

#include "engine/scene/Fields.h"
#include "levelselect/doors/LevelSelectDoorway.h"

namespace game {
namespace {

constexpr float kItemDepth = 2.f;

}  // namespace

REGISTER_COMPONENT(CircularLevelSelect);

void CircularLevelSelect::Describe(Fields<CircularLevelSelect>& fields) {
    fields.Add("_clockItems", &CircularLevelSelect::ClockItems)
        .Add("_centre", &CircularLevelSelect::Centre)
        .Add("_cameraPoint", &CircularLevelSelect::CameraPoint)
        .Add("_distance", &CircularLevelSelect::Distance)
        .Add("_angleOverride", &CircularLevelSelect::_angleOverride);
}

void CircularLevelSelect::RepositionItems() {
    CurrentSelectedIndex = 0;
    // Without a centre the items stay where they are, and only the selection is reset.
    if (!Centre) return;
    GetTransform()->SetPosition(Centre->Position());
    for (int i = 0; i < ItemCount(); ++i) {
        Transform* item = ClockItems[i]->GetTransform();
        // Subtracting from 90 starts at the top and runs clockwise: with 4 items, item 1 lies at
        // 90 - 90 = 0 degrees, to the right.
        item->SetPosition(
            WithZ(Centre->Position2D() + DirectionFromAngle(90.f - GetAngleOfItem(i)) * Distance, kItemDepth));
        // Tilted against the turn that brings it to the top, so the item stands upright once it is
        // there.
        item->SetAngle(-GetAngleOfItem(i));
        item->GetObject()->SetParent(GetObject());
    }
    // Detached, so that the camera point doesn't turn with the circle.
    if (CameraPoint) CameraPoint->GetObject()->SetParent(nullptr);
}

Object* CircularLevelSelect::GetClockItem(int index) const {
    return index >= 0 && index < ItemCount() ? ClockItems[index].Get() : nullptr;
}

float CircularLevelSelect::AngleOffset() const {
    // The degrees lost by rounding widen the last gap: seven doors leave 360 - 6 * 51 = 54 there.
    if (_angleOverride > 0.f) return _angleOverride;
    // Whole degrees, as the circles were laid out: seven doors stand 51 degrees apart.
    return ClockItems.empty() ? 0.f : static_cast<float>(360 / ItemCount());  // NOLINT(bugprone-integer-division)
}

void CircularLevelSelect::OnPressEnter() {
    const Object* item = GetClockItem(CurrentSelectedIndex);
    // An index outside the circle, or an item without a doorway, makes this do nothing.
    if (auto* door = item ? item->Get<LevelSelectDoorway>() : nullptr) door->OnPressed();
}

void CircularLevelSelect::AddToRotationChangeList(Object* object) {
    if (object) _onRotationChangeList.emplace_back(object);
}

void CircularLevelSelect::OnUpdate() {
    for (const Object* follower : _onRotationChangeList) {
        if (follower) follower->GetTransform()->SetAngle(GetTransform()->Angle());
    }
}

}  // namespace game
