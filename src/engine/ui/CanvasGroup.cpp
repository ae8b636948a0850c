/*
 * Combines the groups on and above an object by recursion: alphas multiply, and one group that is
 * not interactable switches off everything below it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Add("interactable", &CanvasGroup::Interactable)
        .Add("blocks", &CanvasGroup::BlocksRaycasts);
}

// Going on from the parent of the group's object counts no group twice. Groups of 0.5 and 0.4 give
// 0.2.
float CanvasGroup::AlphaOf(const Object* object) {
    const CanvasGroup* group = object ? object->GetInParents<CanvasGroup>() : nullptr;
    return group ? group->_alpha * AlphaOf(group->GetObject()->Parent()) : 1.f;
}

bool CanvasGroup::AllowsInteraction(const Object* object) {
    const CanvasGroup* group = object ? object->GetInParents<CanvasGroup>() : nullptr;
    return !group || (group->Interactable && AllowsInteraction(group->GetObject()->Parent()));
}

}  // namespace engine
