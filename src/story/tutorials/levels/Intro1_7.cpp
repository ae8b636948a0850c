/*
 * Queues three tutorial steps and hides the trail renderers while they play. In the first, the bee
 * held under the red tag glides to the middle of the screen and later back; the others point out
 * the two ends. LevelIntro starts the queue once EnqueueSteps returns, and calls OnIntroEnded when
 * it has run out.
 */
#include "story/tutorials/levels/Intro1_7.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "level/control/GameControl.h"
#include "level/goals/EndPointScript.h"
#include "story/tutorials/IntroManager.h"

namespace game {

REGISTER_COMPONENT(Intro1_7, LevelSerializable);

void Intro1_7::Describe(Fields<Intro1_7>& fields) {
    fields.Add("redEnd", &Intro1_7::redEnd).Add("blueEnd", &Intro1_7::blueEnd).Add("tweenDur", &Intro1_7::tweenDur);
}

void Intro1_7::EnqueueSteps(IntroManager& intro) {
    GameControl& control = *GameControl::Instance();
    const Ref<Object> viduza = control.GetBee(Tags::RED);
    Object* sprite = viduza->FindChild("Sprite");
    // Builds a callback that runs long after this method has returned, so the bee, the place and
    // the duration are all held by value.
    const auto moveTo = [viduza, duration = tweenDur](Vec3 place) {
        return [=] { Tweens::Move(viduza->GetTransform(), place, duration); };
    };
    control.SetTrailRenderVisibility(false);

    const Vec3 centre = WithZ(Camera::Main()->ViewportToWorld(Vec2(0.5f)));
    // The bee's own position is read now, while queueing. Read inside the callback, it would be
    // the middle of the screen.
    intro.EnqueueIntroEventWithInitCallback(qm_string::ViduzaTutorial1, moveTo(centre),
                                            moveTo(viduza->GetTransform()->Position()), {sprite});
    intro.EnqueueIntroEvent(qm_string::ViduzaTutorial2, {redEnd->GetObject(), sprite});
    intro.EnqueueIntroEventWithInitCallback(qm_string::ViduzaTutorial3,
                                            [&intro] { intro.OffsetTextPosition(0.f, -3.23f, 0.f); }, {},
                                            {redEnd->GetObject(), blueEnd->GetObject()});
}

void Intro1_7::OnIntroEnded() {
    LevelIntro::OnIntroEnded();
    for (BeeScript* bee : GameControl::Instance()->bees) bee->SetTrailParticlesVisibility(false);
}

}  // namespace game
