/// A game-over screen that gives the reason, and offers another try or the way back to the map.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace engine {
class Text;
}

namespace game {

class GameOverCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<GameOverCanvasScript>& fields);

    void RestartLevel();
    void onExitToMainMenu();

    bool IsOtherInputAllowed() const override { return false; }

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Text> gameOverReason;
    float fadeInSpeed = 2.f;  ///< Seconds.
};

}  // namespace game
