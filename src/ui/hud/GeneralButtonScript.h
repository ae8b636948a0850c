/// A button of the heads-up display that works one bee's ability for as long as it, or its arrow key, is held.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace game {

class BeeScript;

/// Its tag says whose it is. It shows only while that bee walks and has an ability to use.
class GeneralButtonScript : public Component, public PointerHandler {
public:
    void ConnectBee(BeeScript* newBee);
    void SetInteractive(bool interact);
    bool ButtonsCanBeActivated() const;

    Ref<BeeScript> bee;
    bool interactable = true;

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void FollowArrowKey();
    void Use(bool on);
};

}  // namespace game
