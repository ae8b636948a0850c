/// A building's floor, which lies under everything else and turns black while a path is drawn.
#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class BuildingFloorScript : public Component {
public:
    static void Describe(Fields<BuildingFloorScript>& fields);

    void ChangeToBlack();
    void ChangeToNormal();

    int sortingOffset = 0;
    int SortingOrder = 0;
    bool allowAniDelay = true;  ///< Lets its colour mask finish ahead of the building's.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<SpriteRenderer> _spriteRenderer;
    bool isBlack = false;
    Color origColour;
};

}  // namespace game
