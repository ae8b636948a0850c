/// A scrolling list to choose one entry from, by pointer, keys or gamepad. It starts closed.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class RectTransform;
}

namespace game {

class DropdownMenuItem;

/// The entries are built once, under the child "Content"; opening and closing only shows and hides them.
class BetterDropdown : public Component {
public:
    struct MenuOption {
        std::function<void(bool isOn, DropdownMenuItem& item)> OnSelect;
        std::function<void(DropdownMenuItem& item)> OnInit;  ///< Optional.
        std::string ItemName;
        bool IsOn = false;  ///< The first option that is on starts as the current one.
    };

    static void Describe(Fields<BetterDropdown>& fields);

    void OpenCloseDropdown();
    void CloseIfOpen();

    /// Builds one entry for each option. Call it once, before the list is opened.
    void SetMenuOptions(const std::vector<MenuOption>& options);
    /// Language names, from which the first opening builds a language list if no options were set.
    void SetOptions(std::vector<std::string> names) { optionList = std::move(names); }

    // The steps of opening and closing.
    void AddOptions();
    void ClearOptions();
    void SetSelectionToSelectedToggle();

    /// Moves the highlight and the tick to `item`, telling nobody.
    void MakeCurrent(DropdownMenuItem* item);
    const std::vector<Ref<DropdownMenuItem>>& MenuItems() const { return _dropdownMenuItems; }

    Template Item;
    bool isOpen = false;
    Ref<DropdownMenuItem> CurrItem;
    Event<> OnCloseDropdown;

private:
    void OnCreate() override;
    void OnUpdate() override;
    RectTransform& Content() const;
    DropdownMenuItem& AddEntry(const MenuOption& option);
    void BuildFromNames();

    std::vector<std::string> optionList;
    std::vector<Ref<DropdownMenuItem>> _dropdownMenuItems;
};

}  // namespace game
