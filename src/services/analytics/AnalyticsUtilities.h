/// The game's own usage events, which go out on the engine's analytics channel.
#pragma once

#include <string>

#include "engine/base/Json.h"

namespace game {

namespace AnalyticsCustomEvents {

inline constexpr char GAMEOVER[] = "gameOver";
inline constexpr char STAGECOMPLETE[] = "stageComplete";

}  // namespace AnalyticsCustomEvents

namespace AnalyticsUtilities {

/// "LevelStart001" to "LevelStart045", and likewise "LevelEnd001"; empty for any other number.
std::string LevelStartAnalyticsEvent(int levelNum);
std::string LevelEndAnalyticsEvent(int levelNum);

/// An event without a name is logged and dropped.
void CreateAnalyticsEvent(const std::string& eventName, const engine::Json& data);
void CreateAnalyticsEvent(const std::string& eventName);

void CreateLevelStartAnalyticEvent(int levelNum, bool isFirstTime);
/// Times are seconds. A bee that the level lacks has the cost -1.
void CreateLevelEndAnalyticEvent(int levelNum, int deathCnt, float timeTaken, float bluePathcost, float redPathcost,
                                 float totalPathCost, int bonusCollected, int fidgetCnt, float totalGametime);

}  // namespace AnalyticsUtilities
}  // namespace game
