/*
 * Queues four steps as the level opens, then listens for the bee's arrivals to add a fifth in
 * mid-play. The subscription is made in EnqueueSteps, which LevelIntro skips in a restarted level,
 * so the later hint is then skipped too.
 */
#include "story/tutorials/levels/Intro_1_MultiEnd.h"

#include "actors/bees/BeeScript.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"

namespace game {

REGISTER_COMPONENT(Intro_1_MultiEnd, LevelSerializable);

void Intro_1_MultiEnd::Describe(Fields<Intro_1_MultiEnd>& fields) {
    fields.Add("_crystal1", &Intro_1_MultiEnd::_crystal1)
        .Add("_crystal2", &Intro_1_MultiEnd::_crystal2)
        .Add("_beeObject", &Intro_1_MultiEnd::_beeObject);
}

void Intro_1_MultiEnd::EnqueueSteps(IntroManager& intro) {
    intro.EnqueueIntroEvent("<br><br><br><br><br><br>", qm_string::MultiCheckPointTutorial1, {_crystal1, _crystal2});
    intro.EnqueueIntroEvent(qm_string::MultiCheckPointTutorial2, {_crystal2});
    intro.EnqueueIntroEvent(qm_string::MultiCheckPointTutorial3, {_crystal2});
    intro.EnqueueIntroEvent(qm_string::MultiCheckPointTutorial4, {_crystal2});
    _beeObject->Get<BeeScript>()->OnReachedEnd.Subscribe(this, &Intro_1_MultiEnd::PointAtOtherCrystal);
}

void Intro_1_MultiEnd::PointAtOtherCrystal(BeeScript* bee) {
    // The bee tells us of its arrival before the game controller has counted it.
    if (GameControl::Instance()->endPtCnt != 2) return;
    IntroManager& intro = *IntroManager::Instance();
    intro.EnqueueIntroEvent(qm_string::MultiCheckPointTutorial5, {CrystalAwayFrom(bee->GetTransform()->Position())});
    // The empty callback keeps OnIntroEnded from running a second time after this extra step.
    intro.StartIntro({}, true);
}

Object* Intro_1_MultiEnd::CrystalAwayFrom(Vec3 place) const {
    if (!_crystal1) return _crystal2;
    if (!_crystal2) return _crystal1;
    const auto distanceTo = [place](Object* crystal) {
        return glm::distance(place, crystal->GetTransform()->Position());
    };
    return distanceTo(_crystal1) >= distanceTo(_crystal2) ? _crystal1 : _crystal2;
}

}  // namespace game
