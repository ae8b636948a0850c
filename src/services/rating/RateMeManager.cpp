/*
 * A rating prompt is scheduled once, when the component is created, and shown after a delay from
 * the settings. The object is kept across scene loads, so the wait can outlast the scene it began
 * in.
 */
#include "services/rating/RateMeManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace game {

REGISTER_COMPONENT(RateMeManager);

void RateMeSettings::Describe(Fields<RateMeSettings>& fields) {
    fields.Add("IOSAppID", &RateMeSettings::IOSAppID)
        .Add("GooglePlayBundleID", &RateMeSettings::GooglePlayBundleID)
        .Add("ShowRateMeAfterMinutes", &RateMeSettings::ShowRateMeAfterMinutes);
}

void RateMeManager::Describe(Fields<RateMeManager>& fields) {
    fields.Add("_rateMeSettings", &RateMeManager::_rateMeSettings).Add("_rateMeView", &RateMeManager::_rateMeView);
}

void RateMeManager::OnCreate() {
    Instance = this;
    Scenes::KeepAcrossLoads(GetObject());
    // A delay of zero or less means that no prompt is scheduled.
    if (_rateMeSettings.ShowRateMeAfterMinutes > 0.f) StartRoutine(ShowLater());
}

Routine RateMeManager::ShowLater() {
    // Minutes become whole seconds, rounded down: 1.51 minutes is 90.6 seconds and waits 90.
    co_await Seconds(std::trunc(_rateMeSettings.ShowRateMeAfterMinutes * 60.f));
    ShowPopup();
}

}  // namespace game
