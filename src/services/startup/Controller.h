/// Runs the start-up scene: shows the loading view until the configuration is in, then the game or the update view.
#pragma once

#include "services/startup/Views.h"

namespace game::KestrelDemo {

class Configuration;
class FirebaseController;

class Controller : public Component {
public:
    static void Describe(Fields<Controller>& fields);

    void DisplayView(ViewIds viewId);
    void ProceedToGame();
    /// Reports "Application Opened" once no further trigger has come for a moment.
    void TriggerDebouncedOpen(bool fromBackground);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    Routine DisplaySplashScreen();
    Routine ReportOpening(bool fromBackground);

    Ref<Configuration> config;
    Ref<Object> _loadingView, _updateGameView;
    Ref<FirebaseController> _firebaseController;
    RoutineHandle _pendingOpen;
};

}  // namespace game::KestrelDemo
