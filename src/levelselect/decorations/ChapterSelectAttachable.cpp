/*
 * Links the faders below its object to a scroller, handing each the same chapter and end
 * percentage.
 */
#include "levelselect/decorations/ChapterSelectAttachable.h"

#include "engine/scene/Fields.h"
#include "levelselect/scrolling/FadeInOnScroll.h"

namespace game {

REGISTER_COMPONENT(ChapterSelectAttachable);

void ChapterSelectAttachable::Describe(Fields<ChapterSelectAttachable>& fields) {
    fields.Add("ChapterId", &ChapterSelectAttachable::ChapterId)
        .Add("EndPercent", &ChapterSelectAttachable::EndPercent);
}

void ChapterSelectAttachable::Attach(MenuLevelSelectHorizontal* scroller) {
    // Faders added below the object later stay unlinked by this call, so attach once they are in
    // place.
    for (FadeInOnScroll* fader : GetObject()->GetAllInChildren<FadeInOnScroll>())
        fader->Link(scroller, ChapterId, EndPercent);
}

}  // namespace game
