/// What the publisher's kit knows about the game it starts. Addresses come from the settings.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game::KestrelDemo {

struct DemoAppConfig {
    static void Describe(Fields<DemoAppConfig>& fields);

    std::string gameSceneName;  ///< The game's first scene.
    std::string eventSource;    ///< The game's name in the publisher's analytics.
};

/// Kept across scene loads.
class Configuration : public Component {
public:
    static void Describe(Fields<Configuration>& fields);

    DemoAppConfig appConfig;

private:
    void OnCreate() override;
};

/// The application's page in each store. Empty while that store's base address is not set.
namespace AppUpdateSettings {

std::string GetGooglePlayUrl();
std::string GetAppStoreUrl();

}  // namespace AppUpdateSettings
}  // namespace game::KestrelDemo
