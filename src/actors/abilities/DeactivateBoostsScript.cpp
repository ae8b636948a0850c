#include "actors/abilities/DeactivateBoostsScript.h"

#include "engine/scene/Fields.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game {

REGISTER_COMPONENT(DeactivateBoostsScript, LevelSerializable);

void DeactivateBoostsScript::Describe(Fields<DeactivateBoostsScript>& fields) {
    fields.Add("option", &DeactivateBoostsScript::option);
}

void DeactivateBoostsScript::BeginPlay() {
    UIDisplayScript* screens = UIDisplayScript::Instance();
    PlayingCanvasScript* display = screens ? screens->GetPlayingCanvasScript() : nullptr;
    if (!display) return;
    using enum BoostOption;
    if (option == BOTH || option == LEFT) display->SetAvailability(PlayingCanvasScript::UIElements::LEFT, false);
    if (option == BOTH || option == RIGHT) display->SetAvailability(PlayingCanvasScript::UIElements::RIGHT, false);
}

}  // namespace game
