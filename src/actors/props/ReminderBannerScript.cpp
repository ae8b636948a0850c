/*
 * Polls the idle time that GameControl keeps and puts a banner in the middle of the view when it
 * grows too long, but not before the intro exists and is over.
 */
#include "actors/props/ReminderBannerScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "level/control/GameControl.h"
#include "story/tutorials/IntroManager.h"
#include "visuals/overlays/UIFloatingText.h"

namespace game {

REGISTER_COMPONENT(ReminderBannerScript, LevelSerializable);

void ReminderBannerScript::Describe(Fields<ReminderBannerScript>& fields) {
    fields.Add("reminderText", &ReminderBannerScript::reminderText)
        .Add("remindTime", &ReminderBannerScript::remindTime)
        .Add("ShowTime", &ReminderBannerScript::ShowTime)
        .Add("_canRemind", &ReminderBannerScript::_canRemind);
}

void ReminderBannerScript::OnUpdate() {
    if (!IntroManager::Instance() || IntroManager::IsOngoing()) return;
    if (!_canRemind) return;
    const auto control = GameControl::Instance();
    if (control->IsMoving()) {
        // The first walk ends the reminders for good: nothing here sets this back to true.
        _canRemind = false;
        if (_reminderText) _reminderText->Destroy();
    } else if (control->IdlingTime > remindTime) {
        const Vec3 centre = WithZ(MainCamera()->ViewBounds().Centre());
        _reminderText = UIFloatingText::current->ShowBannerText(centre, reminderText, Color::White(), {}, ShowTime);
        // Starts the wait again. Otherwise the idle time would stay above the limit and a new
        // banner would appear every frame.
        control->IdlingTime = 0.f;
    }
}

}  // namespace game
