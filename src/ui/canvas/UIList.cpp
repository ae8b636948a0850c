/*
 * Looks up a scene's replacement template by name, where a later entry overrides an earlier one.
 */
#include "ui/canvas/UIList.h"

#include "engine/scene/Fields.h"

namespace game {

void UIList::Describe(Fields<UIList>& fields) {
    fields.Add("UISet", &UIList::UISet);
}

Template UIList::GetUI(std::string_view name) const {
    const auto found = std::find_if(UISet.rbegin(), UISet.rend(), [&](const Template& t) { return t.Name() == name; });
    if (found != UISet.rend()) return *found;
    Log::Info("UI NOT FOUND");
    // Spawn tests for this empty template and falls back to the path.
    return {};
}

}  // namespace game
