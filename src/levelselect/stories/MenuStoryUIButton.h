/// A button that leads to the stories. Its first child is a dot that shows while a new one is waiting.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class MenuStoryUIButton : public Component {
public:
    /// For every such button.
    static void UpdateAlert(bool alertEnabled);

private:
    void OnCreate() override;
    void ShowAlert(bool shown);
};

}  // namespace game
