/// Starts the title screen, from a canvas in the menu scene.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class MainMenuCanvasScript : public Component {
private:
    void OnStart() override;
};

}  // namespace game
