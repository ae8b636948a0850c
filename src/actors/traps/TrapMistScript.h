/// A wisp of a fence's mist. It never moves, so it soon stops working out its depth.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class TrapMistScript : public Component {
private:
    void OnStart() override;
};

}  // namespace game
