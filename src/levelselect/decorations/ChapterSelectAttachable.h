/// Ties a decoration to a chapter's page, so that it slides and fades as that page does.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class MenuLevelSelectHorizontal;

class ChapterSelectAttachable : public Component {
public:
    static void Describe(Fields<ChapterSelectAttachable>& fields);

    /// Links every `FadeInOnScroll` on and below its object.
    void Attach(MenuLevelSelectHorizontal* scroller);

    int ChapterId = 0;  ///< From 0.
    float EndPercent = 1.f;
};

}  // namespace game
