/// Signs the player in to the games service, once a run, and reports scores to it.
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Template.h"

namespace game {

class SocialManager : public Singleton<SocialManager> {
public:
    static void Describe(Fields<SocialManager>& fields);

    std::string leaderboardID;

    bool IsAuthed() const;
    void SetAuthed(bool isAuthed) { _isAuthed = isAuthed; }
    void Authenticate();
    void ReportScore(std::int64_t score) const;

private:
    void OnStart() override;
    void OnAuthenticated(bool success);

    Template _achievementsView;  ///< For a service that has none of its own.
    bool _isAuthed = false;
};

}  // namespace game
