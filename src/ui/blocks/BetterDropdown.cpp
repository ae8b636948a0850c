/*
 * Runs a list whose entries are made once and then shown or hidden. OpenCloseDropdown is the
 * single switch: opening readies the entries, activates the object and selects a starting toggle,
 * while closing hides them and raises OnCloseDropdown. Each entry's toggle reports to its option's
 * OnSelect and may then close the list. CurrItem outlives closing, so the next opening can start
 * from it.
 */
#include "ui/blocks/BetterDropdown.h"

#include "core/strings/StringManager.h"
#include "core/tools/UIEventSyncExtensions.h"
#include "core/tween/DelayedCalls.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/LanguageItemScript.h"

namespace game {

REGISTER_COMPONENT(BetterDropdown);

void BetterDropdown::Describe(Fields<BetterDropdown>& fields) {
    fields.Add("Item", &BetterDropdown::Item)
        .Add("optionList", &BetterDropdown::optionList)
        .Action("OpenCloseDropdown", &BetterDropdown::OpenCloseDropdown);
}

RectTransform& BetterDropdown::Content() const {
    return *RectTransform::Of(&*GetObject()->FindChild("Content"));
}

void BetterDropdown::OnCreate() {
    GetObject()->SetActive(false);
}

void BetterDropdown::OnUpdate() {
    if (!isOpen || !Input::Pressed("Cancel")) return;
    // Both are consumed so that the press that closes the list does not also act as a cancel or a
    // pause elsewhere.
    Input::Consume("Cancel");
    Input::Consume("Pause");
    OpenCloseDropdown();
}

void BetterDropdown::OpenCloseDropdown() {
    const bool opening = !isOpen;
    if (opening) AddOptions();
    GetObject()->SetActive(opening);
    if (auto* group = Get<CanvasGroup>()) group->BlocksRaycasts = opening;
    if (opening) {
        SetSelectionToSelectedToggle();
    } else {
        ClearOptions();
        OnCloseDropdown();
    }
    // Set last, so a handler of OnCloseDropdown still finds isOpen true. CloseIfOpen does nothing
    // when called from there, because the object is already inactive.
    isOpen = opening;
}

void BetterDropdown::CloseIfOpen() {
    if (isOpen && GetObject()->IsActiveInScene()) OpenCloseDropdown();
}

void BetterDropdown::AddOptions() {
    // Entries made by SetMenuOptions count as children, so the names are then ignored.
    if (Content().GetObject()->ChildCount() == 0) BuildFromNames();
    for (Object* entry : Content().GetObject()->Children()) entry->SetActive(true);
}

void BetterDropdown::ClearOptions() {
    for (Object* entry : Content().GetObject()->Children()) entry->SetActive(false);
}

void BetterDropdown::SetMenuOptions(const std::vector<MenuOption>& options) {
    _dropdownMenuItems.clear();
    bool anyOn = false;
    float height = 0.f;
    for (const MenuOption& option : options) {
        DropdownMenuItem& item = AddEntry(option);
        height += item.Get<LayoutElement>()->PreferredHeight;
        // The exchange lets only the first option that is on through: with off, on, on, the second
        // becomes current and the third stays unticked.
        if (option.IsOn && !std::exchange(anyOn, true)) MakeCurrent(&item);
    }
    // The height is the sum of the entries' preferred heights, so three of 40 give 120. The width
    // is kept.
    Content().SetSizeDelta({Content().SizeDelta().x, height});
}

DropdownMenuItem& BetterDropdown::AddEntry(const MenuOption& option) {
    const Ref item = Instantiate(Item, {.parent = Content().GetObject()})->Get<DropdownMenuItem>();
    item->Dropdown = this;
    item->SetText(option.ItemName);
    if (option.OnInit) option.OnInit(*item);

    Toggle* toggle = item->GetToggle();
    // Done before the subscription below, so clearing the tick cannot reach onSelect.
    UIEventSyncExtensions::SetValue(toggle, false);
    // Links the entry with the one above for keys and gamepad. The ends are not joined: the first
    // gets no Up here and the last no Down.
    if (!_dropdownMenuItems.empty()) {
        toggle->Up = _dropdownMenuItems.back()->GetToggle();
        toggle->Up->Down = toggle;
    }
    // Runs when the toggle goes off as well as on, and either may close the list. The item is
    // tested only after onSelect, which may have removed it.
    toggle->OnValueChanged.Subscribe(this, [this, item, onSelect = option.OnSelect](bool isOn) {
        onSelect(isOn, *item);
        if (item && item->CanCloseOnSelect()) CloseIfOpen();
    });
    return *_dropdownMenuItems.emplace_back(item);
}

void BetterDropdown::BuildFromNames() {
    std::vector<MenuOption> options;
    for (const std::string& name : optionList) {
        // The id is the name's position, 0 for the first and 1 for the second, so the order of
        // optionList decides which id each entry's Init receives.
        const int id = static_cast<int>(options.size());
        options.push_back(
            {[](bool isOn, DropdownMenuItem& item) { item.Get<LanguageItemScript>()->OnValueChanged(isOn); },
             [this, id, name](DropdownMenuItem& item) {
                 const Ref language = item.Get<LanguageItemScript>();
                 language->Init(id, name);
                 language->SetDropdown(this);
             },
             name, name == StringManager::Instance()->current_language});
    }
    SetMenuOptions(options);
}

// `item` must not be null. With A current, passing B unticks and unhighlights A; passing B again
// skips that and only sets its tick.
void BetterDropdown::MakeCurrent(DropdownMenuItem* item) {
    if (DropdownMenuItem* previous = std::exchange(CurrItem, item); previous && previous != item) {
        UIEventSyncExtensions::SetValue(previous->GetToggle(), false);
        previous->UnHighlight();
    }
    item->SetToggle(true);
}

void BetterDropdown::SetSelectionToSelectedToggle() {
    const std::vector<Toggle*> toggles = GetObject()->GetAllInChildren<Toggle>();
    if (toggles.empty()) return;
    const auto ticked = std::ranges::find_if(toggles, &Toggle::IsOn);
    // After a cancelled opening nothing is ticked, but the current entry is still the place to start.
    Toggle* toggle = ticked != toggles.end() ? *ticked : CurrItem ? CurrItem->GetToggle() : toggles.front();
    toggle->Select();
    // The menu item sits on the toggle's parent, not on the toggle's own object.
    if (auto* item = toggle->GetObject()->Parent()->Get<DropdownMenuItem>()) {
        TweenUtilities::RunAfterFrame(item, [item] { item->OnSelected(true, true); });
    }
    // So that pressing the current entry switches it on, and counts as a choice.
    UIEventSyncExtensions::SetValue(toggle, false);
}

}  // namespace game
