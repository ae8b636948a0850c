/*
 * Each frame it copies two values from the game controller into its texts, and does nothing while
 * there is no controller.
 */
#include "visuals/ornaments/BroSisPanelScript.h"

#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"

namespace game {

REGISTER_COMPONENT(BroSisPanelScript);

void BroSisPanelScript::Describe(Fields<BroSisPanelScript>& fields) {
    fields.Add("interest_Text", &BroSisPanelScript::interest_Text).Add("shield_Text", &BroSisPanelScript::shield_Text);
}

void BroSisPanelScript::OnUpdate() {
    const auto control = GameControl::Instance();
    if (!control) return;
    // The rate is a percentage on top of 100, so 50 shows as 1.5x and 100 as 2x.
    if (interest_Text) interest_Text->SetText(fmt::format("{:g}x", (control->InterestRate + 100) / 100.f));
    if (shield_Text) shield_Text->SetText(std::to_string(control->InsureAmt));
}

}  // namespace game
