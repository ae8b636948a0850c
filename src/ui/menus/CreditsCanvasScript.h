/// The scrolling credits.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace game {

class CreditsCanvasScript : public CanvasBase {
public:
    static void Describe(Fields<CreditsCanvasScript>& fields);

    void OnClickCreditsBackMenu();

    bool IsOtherInputAllowed() const override { return false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Transform> creditsObj;
    float dist = 1.f;   ///< World units above the middle of the screen at which the content's pivot comes to rest.
    float speed = 1.f;  ///< The scroll lasts `dist` over this, in seconds.
    bool goingBackMenu = false;
};

}  // namespace game
