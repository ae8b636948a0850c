/*
 * The player is signed in as soon as the component starts, and the result unlocks the achievements
 * button and score reports. `OnStart` subscribes to view requests before it calls `Authenticate`,
 * whose answer arrives in `OnAuthenticated`. Scores are dropped, not kept, while nobody is signed
 * in.
 */
#include "services/achievements/SocialManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/services/GamesService.h"
#include "ui/menus/SettingsCanvasScript.h"

namespace game {

using platform::GamesService;

REGISTER_COMPONENT(SocialManager);

void SocialManager::Describe(Fields<SocialManager>& fields) {
    fields.Add("leaderboardID", &SocialManager::leaderboardID)
        .Add("_achievementsView", &SocialManager::_achievementsView);
}

void SocialManager::OnStart() {
    Scenes::KeepAcrossLoads(GetObject());
    GamesService::Current().OnViewWanted.Subscribe(this, [this] { Instantiate(_achievementsView); });
    Authenticate();
}

bool SocialManager::IsAuthed() const {
    // Either source is enough: the flag can also be set from outside through `SetAuthed`, without
    // the service agreeing.
    return _isAuthed || GamesService::Current().IsAuthenticated();
}

void SocialManager::Authenticate() {
    if (GamesService::Current().IsAuthenticated()) return;
    // The answer may come after this object is gone, so it holds a `Ref` and tests it instead of
    // capturing `this`.
    GamesService::Current().Authenticate([self = Ref(this)](bool success) {
        if (self) self->OnAuthenticated(success);
    });
}

void SocialManager::OnAuthenticated(bool success) {
    Log::Info("{}", success ? "Authenticated" : "Failed to authenticate");
    _isAuthed = success;
    // Only a drawer that exists at this moment is told.
    if (SettingsCanvasScript* drawer = World::Find<SettingsCanvasScript>(); drawer && success)
        drawer->ActivateAchievementsButton();
}

void SocialManager::ReportScore(std::int64_t score) const {
    if (!IsAuthed()) return;
    Log::Info("Reporting score {} on leaderboard {}", score, leaderboardID);
    GamesService::Current().ReportScore(leaderboardID, score, [](bool success) {
        Log::Info("{}", success ? "Reported score successfully" : "Failed to report score");
    });
}

}  // namespace game
