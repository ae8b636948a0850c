/*
 * Usage events are named, given their data as a JSON object and handed to the online services. The
 * level functions build a name from the level number and pass it to `CreateAnalyticsEvent`, the
 * one place that sends. A level outside the known range gets an empty name, and that is how its
 * event is dropped.
 */
#include "services/analytics/AnalyticsUtilities.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/base/Names.h"
#include "platform/services/OnlineServices.h"

namespace game::AnalyticsUtilities {
namespace {

constexpr int kLevelCount = 45;

std::string Numbered(std::string_view prefix, int levelNum) {
    // The number is padded to three digits, so level 7 becomes "LevelStart007", while 0 and 46
    // give an empty text.
    return levelNum >= 1 && levelNum <= kLevelCount ? fmt::format("{}{:03}", prefix, levelNum) : "";
}

}  // namespace

std::string LevelStartAnalyticsEvent(int levelNum) {
    return Numbered("LevelStart", levelNum);
}
std::string LevelEndAnalyticsEvent(int levelNum) {
    return Numbered("LevelEnd", levelNum);
}

void CreateAnalyticsEvent(const std::string& eventName, const Json& data) {
    Log::Info("Analytics Event Created: {}", eventName);
    if (eventName.empty()) return Log::Info("Could not create empty name: {}", eventName);
    // The status is only logged; callers do not learn whether the event was sent.
    Log::Info("Status of {} : {}", eventName, EnumName(platform::OnlineServices::SendCustomEvent(eventName, data)));
}

void CreateAnalyticsEvent(const std::string& eventName) {
    // An explicit object, because a default `Json` would be null.
    CreateAnalyticsEvent(eventName, Json::object());
}

void CreateLevelStartAnalyticEvent(int levelNum, bool isFirstTime) {
    // The flag goes out as the number 1 or 0, not as a JSON boolean.
    CreateAnalyticsEvent(LevelStartAnalyticsEvent(levelNum), {{"Is First Time", isFirstTime ? 1 : 0}});
}

void CreateLevelEndAnalyticEvent(int levelNum, int deathCnt, float timeTaken, float bluePathcost, float redPathcost,
                                 float totalPathCost, int bonusCollected, int fidgetCnt, float totalGametime) {
    // Each inner pair starts with a text, so the JSON library builds an object from the list, not
    // an array.
    CreateAnalyticsEvent(LevelEndAnalyticsEvent(levelNum), {{"Death Count", deathCnt},
                                                            {"Time Taken", timeTaken},
                                                            {"Blue Path Cost", bluePathcost},
                                                            {"Red Path Cost", redPathcost},
                                                            {"Total Path Cost", totalPathCost},
                                                            {"Bonus Collected", bonusCollected},
                                                            {"Fidget Count", fidgetCnt},
                                                            {"Total Game Time", totalGametime}});
}

}  // namespace game::AnalyticsUtilities
