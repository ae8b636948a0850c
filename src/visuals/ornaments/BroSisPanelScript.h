/// A panel that shows the game controller's interest rate and insurance.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace game {

class BroSisPanelScript : public Component {
public:
    static void Describe(Fields<BroSisPanelScript>& fields);

    Ref<Text> interest_Text, shield_Text;

private:
    void OnUpdate() override;
};

}  // namespace game
