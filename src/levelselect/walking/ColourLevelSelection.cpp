/*
 * Drives two values of each ground's material. The colour's height, _YOffset, is worked out once
 * at the start from the doors and the saved stage, while _TimeOffset advances every frame to move
 * the ripples.
 */
#include "levelselect/walking/ColourLevelSelection.h"

#include "core/prefs/SaveManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "levelselect/doors/LevelSelectDoorway.h"

namespace game {

REGISTER_COMPONENT(ColourLevelSelection);

void ColourLevelSelection::BackgroundSelectorContainer::Describe(Fields<BackgroundSelectorContainer>& fields) {
    fields.Add("_background", &BackgroundSelectorContainer::_background)
        .Add("_doors", &BackgroundSelectorContainer::_doors);
}

void ColourLevelSelection::BackgroundSelectorContainer::SortButtons() {
    std::ranges::sort(_doors, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

void ColourLevelSelection::Describe(Fields<ColourLevelSelection>& fields) {
    fields.Add("_containers", &ColourLevelSelection::_containers).Add("_xSpeed", &ColourLevelSelection::_xSpeed);
}

// Each passed door overwrites the height set by the one before, so the last one decides. With
// doors 1, 2 and 3 and current stage 3, the colour stops at door 2; at stage 4 the last door fills
// the ground. Both the break and back() rely on the sorting. If no door is passed, the material
// keeps its height.
void ColourLevelSelection::SetColouredStatus() {
    for (BackgroundSelectorContainer& container : _containers) {
        container.SortButtons();
        for (const LevelSelectDoorway* door : container._doors) {
            if (door->StageId >= SaveManager::GetCurrentStage()) break;
            door == container._doors.back() ? ColourToFull(container) : ColourToButton(container, *door);
        }
    }
}

void ColourLevelSelection::ColourToFull(const BackgroundSelectorContainer& container) {
    container._background->OwnMaterial()->SetFloat("_YOffset", 1.f);
}

// The door's height becomes a fraction of the ground's: on a ground from -10 to 30, a door at 0
// gives 10 / 40 = 0.25.
void ColourLevelSelection::ColourToButton(const BackgroundSelectorContainer& container,
                                          const LevelSelectDoorway& door) {
    const Rect bounds = container._background->Bounds();
    container._background->OwnMaterial()->SetFloat(
        "_YOffset", (door.GetTransform()->Position().y - bounds.min.y) / bounds.Size().y);
}

void ColourLevelSelection::OnUpdate() {
    _timeOffset += Time::Delta();
    for (const BackgroundSelectorContainer& container : _containers) {
        container._background->OwnMaterial()->SetFloat("_TimeOffset", _xSpeed * _timeOffset);
    }
}

}  // namespace game
