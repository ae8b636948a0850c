/*
 * Prepares the erase step as the level opens but holds it back until a valid path has been drawn.
 * StartIntro queues the step and subscribes to the bee, OnBeeDrawEnd starts the manager, and the
 * step's first callback then places the demonstration on the path just drawn.
 */
#include "story/tutorials/levels/Intro_Erase.h"

#include "actors/bees/BeeScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"

namespace game {

REGISTER_COMPONENT(Intro_Erase, LevelSerializable);

void Intro_Erase::Describe(Fields<Intro_Erase>& fields) {
    fields.Add("_eraseHex", &Intro_Erase::_eraseHex)
        .Add("_eraseCircle", &Intro_Erase::_eraseCircle)
        .Add("_eraseDemoGroup", &Intro_Erase::_eraseDemoGroup);
}

void Intro_Erase::StartIntro() {
    GameControl& control = *GameControl::Instance();
    // Comes before the early return, so that the level can be played even without a manager or
    // bees.
    control.EnableDrawing();
    const auto intro = IntroManager::Instance();
    if (!intro || control.bees.empty()) return;

    bee = control.bees.front();
    bee->OnDrawEnd.Subscribe(this, &Intro_Erase::OnBeeDrawEnd);
    const Ref self = this;
    intro->EnqueueIntroEraseEventWithInitCallback(
        qm_string::EraseTutorial1, 2.f, [self] { self->ShowDemonstration(); },
        [self] { self->_eraseDemoGroup->GetObject()->SetActive(false); }, bee,
        {bee->LineRender()->GetObject(), _eraseHex->GetObject(), _eraseCircle->GetObject()});
}

void Intro_Erase::OnBeeDrawEnd(BeeScript* drawn, bool /*isColouringLevel*/) {
    // An invalid path keeps the subscription, so the next attempt gets its chance. After a valid
    // one it is dropped, and later paths don't start the tutorial again.
    if (drawn && !drawn->isValidPath) return;
    bee->OnDrawEnd.Unsubscribe(this);
    IntroManager::Instance()->StartIntro([] { GameControl::Instance()->SetTrailRenderVisibility(true); }, true);
}

void Intro_Erase::ShowDemonstration() {
    const std::vector<Vec3>& path = bee->TouchPositions();
    if (path.empty()) return;
    // The middle point by index, not by length: a path of 9 points gives index 4.
    _eraseDemoGroup->SetPosition(Vec2(path[path.size() / 2]));
    _eraseDemoGroup->GetObject()->SetActive(true);
}

}  // namespace game
