/*
 * Gives each of these tutorials its one or two steps, queued when LevelIntro::StartIntro calls
 * EnqueueSteps. A step pairs a text with the objects to focus on, which come from the described
 * fields or from a search of the world. Starting and ending the queue is left to the base class.
 */
#include "story/tutorials/levels/SimpleIntros.h"

#include "actors/enemies/GenericEnemyScript.h"
#include "actors/traps/TrapScript.h"
#include "engine/scene/Fields.h"
#include "story/tutorials/IntroManager.h"

namespace game {
namespace {

// Both children are looked up by name, so a pickup used here needs a "Top" and a "Base".
IntroManager::Focus PickupOnItsBase(const Ref<Object>& pickup) {
    return {pickup->FindChild("Top"), pickup->FindChild("Base")};
}

}  // namespace

REGISTER_COMPONENT(Intro1_3, LevelSerializable);
REGISTER_COMPONENT(Intro2_1, LevelSerializable);
REGISTER_COMPONENT(IntroBoost, LevelSerializable);
REGISTER_COMPONENT(IntroFreeze, LevelSerializable);
REGISTER_COMPONENT(IntroShield, LevelSerializable);

void Intro1_3::Describe(Fields<Intro1_3>& fields) {
    fields.Add("enemy", &Intro1_3::enemy);
}

void Intro1_3::EnqueueSteps(IntroManager& intro) {
    intro.EnqueueIntroEvent(qm_string::ObstacleTutorial, {enemy->GetObject()});
}

void Intro2_1::Describe(Fields<Intro2_1>& fields) {
    fields.Add("button", &Intro2_1::button);
}

void Intro2_1::EnqueueSteps(IntroManager& intro) {
    IntroManager::Focus focus;
    // The fences are gathered as the step is queued, so one created later is not in focus. With
    // three fences the list has four entries, the button's sprite being last; with none it holds
    // the sprite alone.
    for (const TrapScript* fence : World::FindAll<TrapScript>()) focus.emplace_back(fence->GetObject());
    focus.emplace_back(button->FindChild("Sprite"));
    intro.EnqueueIntroEventWithDelay(qm_string::MistTutorial1, kGlanceDelay, {}, std::move(focus));
}

void IntroBoost::EnqueueSteps(IntroManager& intro) {
    // Both steps have an empty focus, so they are text alone, shown in the order queued.
    intro.EnqueueIntroEventWithDelay(qm_string::BoostTutorial1, kGlanceDelay, {}, {});
    intro.EnqueueIntroEventWithDelay(qm_string::BoostTutorial2, kGlanceDelay, {}, {});
}

void IntroFreeze::Describe(Fields<IntroFreeze>& fields) {
    fields.Add("stopPowerUp", &IntroFreeze::stopPowerUp);
}

void IntroFreeze::EnqueueSteps(IntroManager& intro) {
    intro.EnqueueIntroEventWithInitCallbackAutoSize(qm_string::FreezeTutorial1, kGlanceDelay, {}, {},
                                                    PickupOnItsBase(stopPowerUp));
}

void IntroShield::Describe(Fields<IntroShield>& fields) {
    fields.Add("shield", &IntroShield::shield);
}

void IntroShield::EnqueueSteps(IntroManager& intro) {
    intro.EnqueueIntroEventWithDelay(qm_string::ShieldTutorial1, kGlanceDelay, {}, PickupOnItsBase(shield));
}

}  // namespace game
