/// Base of the items that keyboard and gamepad step between on a scroller's pages.
#pragma once

#include <map>

#include "actors/bees/BeeScript.h"

namespace game {

class MenuSelectable : public Component {
public:
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    /// "Enter" was pressed on it.
    virtual void ActivateSelect() = 0;

    /// Replaces an earlier neighbour in that direction.
    void AddAdjacentItem(BeeScript::Direction direction, MenuSelectable* item) {
        AdjacentSelectables[direction] = item;
    }

    int MenuPageId = 0;  ///< The snap index of its page.
    bool IsSelectable = false;
    std::map<BeeScript::Direction, Ref<MenuSelectable>> AdjacentSelectables;
};

}  // namespace game
