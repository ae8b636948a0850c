/// Base of a push button with two versions, each with a look and an action, that take turns.
#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {
class Image;
}

namespace game {

class ButtonSwappingSpriteScript : public Component, public PointerHandler {
public:
    static void Describe(Fields<ButtonSwappingSpriteScript>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ChangeToNormalVer();
    void ChangeToAlternateVer();

    Ref<Object> imageObject;
    SpritePtr origGlow, alternateSprite, alternateGlow;
    bool interactable = true;
    bool alternateVer = false;

protected:
    void OnCreate() override;
    virtual void OnClickNormalAction() = 0;
    virtual void OnClickAlternateAction() = 0;

private:
    Ref<Image> imageComp;
    SpritePtr origSprite;
    Vec2 origPos{0.f};
};

}  // namespace game
