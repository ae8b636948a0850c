/*
 * Forwards named actions to the effect code, filling in this object's position and the component's
 * fields where an effect needs them. Floating text, edge sparks and orbs depend on a shared object
 * that may be absent, and the action then does nothing. No action keeps any state here, so each
 * can be fired again at will.
 */
#include "visuals/effects/EffectCues.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "visuals/effects/BlancOrbScript.h"
#include "visuals/effects/EffectsTools.h"
#include "visuals/effects/ObjectPoolerScript.h"
#include "visuals/effects/StoryParticleObject.h"
#include "visuals/overlays/EdgeGlower.h"
#include "visuals/overlays/UIFloatingText.h"
#include "visuals/trails/DrawTrail.h"

namespace game {

REGISTER_COMPONENT(EffectCues);

void EffectCues::Describe(Fields<EffectCues>& fields) {
    using Self = EffectCues;
    fields.Add("colour", &Self::colour)
        .Add("orbTarget", &Self::orbTarget)
        .Add("orbSeconds", &Self::orbSeconds)
        .Add("orbCount", &Self::orbCount)
        .Add("gustEndSeconds", &Self::gustEndSeconds)
        .Add("duration", &Self::duration)
        .Action("FloatNumber", &Self::FloatNumber)
        .Action("FloatColouredText", &Self::FloatColouredText)
        .Action("FloatNote", &Self::FloatNote)
        .Action("EmitEdgeSparks", &Self::EmitEdgeSparks)
        .Action("CircularTwirl", &Self::CircularTwirl)
        .Action("OrbsToBar", &Self::OrbsToBar)
        .Action("StoryGust", &Self::StoryGust)
        .Action("StopHeadEmphasis", &Self::StopHeadEmphasis);
}

void EffectCues::FloatNumber(const std::string& text) {
    if (UIFloatingText::current) UIFloatingText::current->Show(GetTransform()->Position(), text);
}

void EffectCues::FloatColouredText(const std::string& text) {
    if (UIFloatingText::current) UIFloatingText::current->Show(GetTransform()->Position(), text, colour);
}

void EffectCues::FloatNote(const std::string& text) {
    if (UIFloatingText::current) {
        UIFloatingText::current->ShowNormalText(GetTransform()->Position(), text, colour, {}, duration);
    }
}

void EffectCues::EmitEdgeSparks(int corner) {
    constexpr int kCorners = 4;
    const auto glower = EdgeGlower::Instance();
    // The corner arrives as a plain number, so it is checked before the cast: -1 or 4 does
    // nothing.
    if (!glower || corner < 0 || corner >= kCorners) return;
    glower->EmitParticle(static_cast<EdgeGlower::ParticleLocation>(corner), colour);
}

void EffectCues::CircularTwirl(float seconds) {
    EffectsTools::StartCircularTwirl(GetTransform()->Position(), seconds);
}

void EffectCues::OrbsToBar() {
    if (!ObjectPoolerScript::current) return;
    for (int i = 0; i < orbCount; ++i) {
        Object* orb = ObjectPoolerScript::current->GetPooledObject();
        // A pool that has nothing to give now will have nothing for the remaining orbs either.
        if (!orb) return;
        orb->GetTransform()->SetPosition(GetTransform()->Position());
        // Starting the flight switches the orb on. Until then the pooler would hand out the same
        // copy again. The orb is already in place, since its first stray is measured from there.
        if (auto* script = orb->Get<BlancOrbScript>()) script->InitOrbToBlancBar(orbTarget, orbSeconds, colour);
    }
}

void EffectCues::StoryGust() {
    // The plain callback is left empty because it would take precedence over the second one.
    // `gustEndSeconds` is copied now, so a change made during the gust has no effect on it.
    StoryParticleObject::StartEffect(
        {}, [seconds = gustEndSeconds](StoryParticleObject* gust) { gust->EndParticle(seconds); });
}

void EffectCues::StopHeadEmphasis() {
    for (DrawTrail* trail : World::FindAll<DrawTrail>()) trail->StopHeadEmphasis();
}

}  // namespace game
