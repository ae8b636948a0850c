/// Opens the rating prompt on request and, if so configured, once after some minutes of play. Kept for the run.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace game {

struct RateMeSettings {
    static void Describe(Fields<RateMeSettings>& fields);

    std::string IOSAppID, GooglePlayBundleID;
    float ShowRateMeAfterMinutes = 0.f;  ///< 0 or less for never.
};

class RateMeManager : public Component {
public:
    static void Describe(Fields<RateMeManager>& fields);

    static inline Ref<RateMeManager> Instance;

    /// Each call opens a further prompt.
    void ShowPopup() { Instantiate(_rateMeView); }

private:
    void OnCreate() override;
    Routine ShowLater();

    RateMeSettings _rateMeSettings;
    Template _rateMeView;
};

}  // namespace game
