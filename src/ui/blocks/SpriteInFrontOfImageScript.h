/// Lifts a sprite and its canvas above everything else in the foreground, and puts them back.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class SpriteInFrontOfImageScript : public Component {
public:
    static void Describe(Fields<SpriteInFrontOfImageScript>& fields);

    void PutSpriteInFrontOfImage();
    void AllowDynamicUpdate();

private:
    void StopDepthSorting(bool stop);

    int spriteSortingOrder = 9998;  ///< While lifted.
    int oldSortOrder = 0;
};

}  // namespace game
