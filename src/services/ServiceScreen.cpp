#include "services/ServiceScreen.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {

REGISTER_COMPONENT(ServiceScreen);

void ServiceScreen::Describe(Fields<ServiceScreen>& fields) {
    fields.Action("Dismiss", &ServiceScreen::Dismiss);
}

void ServiceScreen::OnCreate() {
    if (UIDisplayScript* display = UIDisplayScript::Instance()) display->AddExistingCanvas(this);
}

void ServiceScreen::OnUpdate() {
    if (!Input::Pressed("Cancel")) return;
    Input::Consume("Cancel");
    Input::Consume("Pause");
    Dismiss();
}

void ServiceScreen::Close() {
    GetObject()->Destroy();
}

}  // namespace game
