/*
 * Switches the child "Glow" on and off, starting dark; the chime sounds only on the change from
 * dark to lit, so repeated highlights stay silent.
 */
#include "actors/GlowingObject.h"

#include "core/sound/SoundManager.h"

namespace game {

void GlowingObject::OnCreate() {
    glow = GetObject()->FindChild("Glow");
    OnUnHighlight();
}

void GlowingObject::OnHighlight() {
    if (!glow || glow->IsActive()) return;
    glow->SetActive(true);
    if (SoundManager::Exists()) SoundManager::Instance()->PlayCrystalBrushedSFX();
}

void GlowingObject::OnUnHighlight() {
    if (glow) glow->SetActive(false);
}

}  // namespace game
