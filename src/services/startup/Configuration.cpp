/*
 * Keeps the game's start-up settings alive across scene loads and builds the two store addresses
 * from a base setting and an application id.
 */
#include "services/startup/Configuration.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "platform/Product.h"
#include "platform/Settings.h"

namespace game::KestrelDemo {
namespace {

std::string StorePage(std::string_view baseSetting, const std::string& id) {
    const std::string base = platform::Settings::Get(baseSetting);
    // The id is joined on with nothing between, so the base has to end where the id begins:
    // "x?id=" and "a.b" give "x?id=a.b". An empty base stays empty instead of yielding a bare id.
    return base.empty() ? base : base + id;
}

}  // namespace

REGISTER_COMPONENT(Configuration);

void DemoAppConfig::Describe(Fields<DemoAppConfig>& fields) {
    fields.Add("gameSceneName", &DemoAppConfig::gameSceneName).Add("eventSource", &DemoAppConfig::eventSource);
}

void Configuration::Describe(Fields<Configuration>& fields) {
    fields.Add("appConfig", &Configuration::appConfig);
}

void Configuration::OnCreate() {
    Scenes::KeepAcrossLoads(GetObject());
}

std::string AppUpdateSettings::GetGooglePlayUrl() {
    return StorePage("googlePlayBaseUrl", platform::Product::Identifier());
}
std::string AppUpdateSettings::GetAppStoreUrl() {
    return StorePage("appStoreBaseUrl", platform::Settings::Get("appStoreId"));
}

}  // namespace game::KestrelDemo
