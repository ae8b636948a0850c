/// Asks whether to quit the game.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace game {

class ExitMenuCanvas : public CanvasBase {
public:
    static void Describe(Fields<ExitMenuCanvas>& fields);

    void ExitGame();
    void CloseCanvas();

    bool IsOtherInputAllowed() const override { return false; }

    Event<> OnDismissed;  ///< The player chose to stay, and the prompt has closed.

private:
    void OnStart() override { TakeMainCamera(); }
    void OnUpdate() override;
};

}  // namespace game
