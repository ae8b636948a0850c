/// Offers the display's information button, which the game otherwise keeps hidden: while it is held, every watcher
/// outlines the square in which it sees a bee.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

class ShowInfoButtonScript : public LevelSerializable {
public:
    static void Describe(Fields<ShowInfoButtonScript>& fields);

    void BeginPlay() override { ShowButton(); }

private:
    /// The controller hides the button in each display it opens (at a game over, or after the pause drawer), and a
    /// tutorial hides it while it runs: show it again once neither holds.
    void OnLateUpdate() override { ShowButton(); }
    void ShowButton() const;
};

}  // namespace game
