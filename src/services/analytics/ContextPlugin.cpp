/*
 * Every event gets a "context" made of two parts: details gathered once at construction, which
 * copies of the plugin share, and the locale and time zone, which are read anew for each event
 * because they can change during a run.
 */
#include "services/analytics/ContextPlugin.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/window/Screen.h"
#include "platform/Device.h"
#include "platform/Product.h"

namespace game {

using namespace platform;

ContextPlugin::ContextPlugin()
    : globalContextData(std::make_shared<const Json>(Json{
          {"app", {{"name", Product::Name()}, {"namespace", Product::Identifier()}, {"version", Product::Version()}}},
          {"device",
           {{"id", Device::UniqueId()}, {"model", Device::Model()}, {"name", Device::Name()}, {"type", "android"}}},
          {"os", {{"name", Device::OperatingSystem()}}},
          {"screen", {{"width", Screen::Width()}, {"height", Screen::Height()}, {"density", Screen::Dpi()}}},
      })) {}

void ContextPlugin::operator()(Json& event) const {
    const Device::Locale locale = Device::SystemLocale();
    tzset();
    Json& context = event["context"];
    // Language "en" with country "US" gives "en-US"; without a country it is just "en".
    context["locale"] = locale.country.empty() ? locale.language : locale.language + "-" + locale.country;
    context["timezone"] = tzname[0];
    // Merged last, so the shared details replace any "app", "device", "os" or "screen" already in
    // the context.
    context.update(*globalContextData);
}

}  // namespace game
