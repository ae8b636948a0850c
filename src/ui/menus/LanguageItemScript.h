/// One language in a list, written in its own script. Choosing it changes the game's language.
#pragma once

#include "ui/blocks/DropdownMenuItem.h"

namespace game {

class LanguageItemScript : public DropdownMenuItem {
public:
    static void Describe(Fields<LanguageItemScript>& fields);

    void Init(int languageId, const std::string& name);
    void SetDropdown(BetterDropdown* list);
    void OnValueChanged(bool value);

    bool CanCloseOnSelect() const override { return _closeDropdownOnSelect; }

private:
    void BecomeCurrent();

    bool _closeDropdownOnSelect = false;
    int id = 0;
    std::string langName;
};

}  // namespace game
