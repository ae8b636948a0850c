/*
 * Leads from the splash to the game or the update view, and reports the application's opening,
 * backgrounding and quitting. OnCreate starts the splash routine, which waits on
 * FirebaseController before it picks the way. OnStart fills in the global analytics data first and
 * then starts the opening report. Later gains of focus take the same report path, where a newer
 * trigger replaces a pending one.
 */
#include "services/startup/Controller.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/Product.h"
#include "platform/services/OnlineServices.h"
#include "services/analytics/SegmentAPI.h"
#include "services/startup/Configuration.h"
#include "services/startup/FirebaseController.h"

namespace game::KestrelDemo {
namespace {

constexpr float kShortestSplash = 3.f;
constexpr float kOpenDebounce = 0.3f;

Routine DebouncedOpen(bool fromBackground) {
    co_await Seconds(kOpenDebounce);
    co_await SegmentAPI::TrackOpenedDelayed(fromBackground);
}

}  // namespace

REGISTER_COMPONENT(Controller);

void Controller::Describe(Fields<Controller>& fields) {
    fields.Add("config", &Controller::config)
        .Add("LoadingView", &Controller::_loadingView)
        .Add("UpdateGameView", &Controller::_updateGameView)
        .Add("FirebaseController", &Controller::_firebaseController);
}

void Controller::OnCreate() {
    Log::Info("Initialising the online services");
    platform::OnlineServices::Initialize("production");
    DisplayView(ViewIds::Loading);
    StartRoutine(DisplaySplashScreen());
    platform::Reporting::GrantTrackingConsent();
}

void Controller::OnStart() {
    Log::Info("[KovraSegmentTrace][Controller] Start");
    const auto analytics = SegmentAPI::Instance();
    analytics->SetGlobalMetaData(MetaDataKeyNames::GameId, platform::Product::Identifier());
    analytics->SetGlobalMetaData(MetaDataKeyNames::GameName, platform::Product::Name());
    analytics->SetGlobalMetaData(MetaDataKeyNames::EventSource, config->appConfig.eventSource);
    StartRoutine(ReportOpening(false));
}

void Controller::DisplayView(ViewIds viewId) {
    _loadingView->SetActive(viewId == ViewIds::Loading);
    _updateGameView->SetActive(viewId == ViewIds::UpdateGame);
}

Routine Controller::DisplaySplashScreen() {
    // The longer of the two waits decides: a configuration ready after 1 s still gives a 3 s
    // splash, one ready after 5 s gives about 5 s. Asking AppUpdateRequired sooner would compare
    // with the built-in minimum version.
    co_await Seconds(kShortestSplash);
    while (!_firebaseController->IsReady()) co_await NextFrame();
    if (_firebaseController->AppUpdateRequired()) {
        DisplayView(ViewIds::UpdateGame);
    } else {
        ProceedToGame();
    }
}

void Controller::ProceedToGame() {
    SegmentAPI::Instance()->Track(Actions::GameStarted);
    // Unlike Configuration, this component does not ask to be kept across scene loads, so the
    // lifecycle is handed over before the load starts.
    SegmentAPI::Instance()->TakeOverLifecycle();
    Scenes::Load(config->appConfig.gameSceneName);
}

Routine Controller::ReportOpening(bool fromBackground) {
    co_await SegmentAPI::CheckForApplicationUpdate();
    TriggerDebouncedOpen(fromBackground);
}

void Controller::TriggerDebouncedOpen(bool fromBackground) {
    // Triggers at 0 s and 0.2 s lead to one report, begun at about 0.5 s with the second trigger's
    // fromBackground.
    _pendingOpen.Stop();
    _pendingOpen = StartRoutine(DebouncedOpen(fromBackground));
}

void Controller::OnApplicationFocus(bool focused) {
    if (focused) {
        StartRoutine(ReportOpening(true));
    } else {
        SegmentAPI::OnBackgrounded();
    }
}

void Controller::OnApplicationQuit() {
    SegmentAPI::TrackQuit();
}

}  // namespace game::KestrelDemo
