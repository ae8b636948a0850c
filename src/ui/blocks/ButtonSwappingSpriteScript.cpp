/*
 * Pressing shows the glow sprite of the current version, shifts the image and runs that version's
 * action. Releasing flips the version, sets its resting sprite and puts the image back. The normal
 * sprite and the resting position are read from the image once, in OnCreate, and the other methods
 * return to them.
 */
#include "ui/blocks/ButtonSwappingSpriteScript.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_COMPONENT(ButtonSwappingSpriteScript);

namespace {
constexpr Vec2 kPressOffset{6.f, -6.f};  ///< Layout units.
}

void ButtonSwappingSpriteScript::Describe(Fields<ButtonSwappingSpriteScript>& fields) {
    using Self = ButtonSwappingSpriteScript;
    fields.Add("imageObject", &Self::imageObject)
        .Add("origGlow", &Self::origGlow)
        .Add("alternateSprite", &Self::alternateSprite)
        .Add("alternateGlow", &Self::alternateGlow)
        .Add("interactable", &Self::interactable)
        .Add("alternateVer", &Self::alternateVer);
}

void ButtonSwappingSpriteScript::OnCreate() {
    imageComp = imageObject->Get<Image>();
    origSprite = imageComp->GetSprite();
    origPos = imageComp->GetRect()->AnchoredPosition();
}

void ButtonSwappingSpriteScript::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    // The version flips only on release, so the glow chosen here and the action run below belong
    // to the same version.
    imageComp->SetSprite(alternateVer ? alternateGlow : origGlow);
    imageComp->GetRect()->SetAnchoredPosition(imageComp->GetRect()->AnchoredPosition() + kPressOffset);
    alternateVer ? OnClickAlternateAction() : OnClickNormalAction();
}

void ButtonSwappingSpriteScript::OnPointerUp(const PointerEvent&) {
    if (!interactable) return;
    alternateVer ? ChangeToNormalVer() : ChangeToAlternateVer();
    // Sets the stored position instead of subtracting the offset, so two presses before one
    // release, a shift of (12, -12), are undone as well.
    imageComp->GetRect()->SetAnchoredPosition(origPos);
}

void ButtonSwappingSpriteScript::ChangeToNormalVer() {
    alternateVer = false;
    imageComp->SetSprite(origSprite);
}

void ButtonSwappingSpriteScript::ChangeToAlternateVer() {
    alternateVer = true;
    imageComp->SetSprite(alternateSprite);
}

}  // namespace game
