/*
 * Keeps a list of the enabled scopes and, from the newest to the oldest, lets the first with a
 * usable control set the selection.
 */
#include "engine/ui/FocusScope.h"

#include <ranges>

#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

REGISTER_COMPONENT(FocusScope);

namespace {
std::vector<Ref<FocusScope>> scopes;  ///< In the order they were switched on.
}

void FocusScope::Describe(Fields<FocusScope>& fields) {
    fields.Add("first", &FocusScope::First);
}

void FocusScope::KeepFocus() {
    // Works on a copy, because selecting a control may run code that switches scopes on or off and
    // so changes the list.
    const std::vector<Ref<FocusScope>> current = scopes;
    for (FocusScope* scope : current | std::views::reverse) {
        if (scope && scope->TakeFocus()) return;
    }
}

void FocusScope::OnEnable() {
    scopes.emplace_back(this);
}

void FocusScope::OnDisable() {
    std::erase(scopes, this);
}

bool FocusScope::TakeFocus() {
    const Object* selected = EventSystem::Selected();
    // The order is the priority: the present selection stays if it lies in this scope, then comes
    // the control last held here, then `First`, then the tree. Remembering `_last` is what brings
    // the focus back after a pop-up closes.
    std::vector<Selectable*> candidates{selected ? selected->Get<Selectable>() : nullptr, _last, First};
    std::ranges::copy(GetObject()->GetAllInChildren<Selectable>(), std::back_inserter(candidates));
    const auto choice = std::ranges::find_if(candidates, [&](const Selectable* control) {
        return control && control->CanTakeFocus() && control->GetObject()->IsUnder(GetObject());
    });
    if (choice == candidates.end()) return false;
    _last = *choice;
    _last->Select();
    return true;
}

}  // namespace engine
