/// Scenery that has something to say, or that the bees have something to say about.
#pragma once

#include "actors/scenery/LevelInteractable.h"

namespace game {

class DialogInteractable final : public LevelInteractable {
public:
    static void Describe(Fields<DialogInteractable>& fields);

private:
    void TriggerUniversal(Vec3 triggerPosition) override;

    std::string _dialogSequenceId;
};

}  // namespace game
