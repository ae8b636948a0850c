/*
 * Connects the buttons of the start-up views and the small menus to web pages, the store and the
 * rating prompt. Pages are named by a setting key and looked up on each click, so no address is
 * held here. LoadingView and GameStub also act on their own when they start, through SegmentAPI.
 */
#include "services/startup/Views.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "services/analytics/SegmentAPI.h"
#include "services/rating/RateMeManager.h"
#include "services/startup/Configuration.h"

namespace game::KestrelDemo {
namespace {

void OpenPage(std::string_view setting) {
    platform::Links::Open(platform::Settings::Get(setting));
}

}  // namespace

REGISTER_COMPONENT(View);
// LoadingView declares no Describe of its own; its fields and actions are those it inherits from
// View.
REGISTER_COMPONENT(LoadingView, View);
REGISTER_COMPONENT(UpdateGameView);
REGISTER_COMPONENT(CogMenu);
REGISTER_COMPONENT(GameStub);

void View::Describe(Fields<View>& fields) {
    fields.Add("viewId", &View::viewId)
        .Action("OnTosClicked", &View::OnTosClicked)
        .Action("OnPrivacyPolicyClicked", &View::OnPrivacyPolicyClicked);
}

void View::OnTosClicked() {
    OpenPage("termsUrl");
}
void View::OnPrivacyPolicyClicked() {
    OpenPage("privacyUrl");
}

void LoadingView::OnStart() {
    Log::Info("[KovraSegmentTrace][LoadingView] Start");
    // Controller's opening report awaits this same check in a routine of its own; nothing here
    // waits for this one to end.
    StartRoutine(SegmentAPI::CheckForApplicationUpdate());
}

void UpdateGameView::Describe(Fields<UpdateGameView>& fields) {
    fields.Action("UpdateMyApp", &UpdateGameView::UpdateMyApp);
}
void UpdateGameView::UpdateMyApp() {
    platform::Links::Open(AppUpdateSettings::GetGooglePlayUrl());
}

void CogMenu::Describe(Fields<CogMenu>& fields) {
    fields.Add("options", &CogMenu::options)
        .Action("ToggleMenu", &CogMenu::ToggleMenu)
        .Action("OpenTerms", &CogMenu::OpenTerms)
        .Action("OpenPrivacyPolicy", &CogMenu::OpenPrivacyPolicy)
        .Action("RateMe", &CogMenu::RateMe);
}

void CogMenu::OpenTerms() {
    Log::Info("Terms & Conditions");
    OpenPage("termsUrl");
}

void CogMenu::OpenPrivacyPolicy() {
    Log::Info("Privacy Policy");
    OpenPage("privacyUrl");
}

void CogMenu::RateMe() {
    // Relies on RateMeManager::Instance being set, so a RateMeManager must exist before the menu
    // can be used.
    RateMeManager::Instance->ShowPopup();
}

void GameStub::Describe(Fields<GameStub>& fields) {
    fields.Action("OpenRateUs", &GameStub::OpenRateUs);
}
void GameStub::OpenRateUs() {
    RateMeManager::Instance->ShowPopup();
}

void GameStub::OnStart() {
    const auto analytics = SegmentAPI::Instance();
    // The stub can be started without analytics, and then sends nothing.
    if (!analytics) return;
    analytics->Screen(Actions::GameOnboarding, Json());
    // Completion is reported straight after the onboarding screen, with no play between, so one
    // start of the stub sends both events.
    analytics->Track(Actions::GameCompleted, {{SegmentAPI::MetaDataKey(MetaDataKeyNames::PackageName), ""}});
}

}  // namespace game::KestrelDemo
