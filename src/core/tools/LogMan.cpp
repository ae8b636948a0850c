/*
 * Passes a message to the engine log only if its category is on, a choice kept in a table from the
 * first test onwards.
 */
#include "core/tools/LogMan.h"

#include <map>

#include "core/prefs/PPrefWrapper.h"
#include "core/prefs/PlayerPrefString.h"
#include "engine/base/Log.h"

namespace game::LogMan {

bool CanLog(Category category) {
    static std::map<Category, bool> LogDict;
    if (!LogDict.contains(category)) {
        LogDict[category] = category != Category::LevelLoad || PPrefWrapper::HasKey(PlayerPrefString::LEVELLOADDEBUG);
    }
    return LogDict[category];
}

void Log(Category category, std::string_view text) {
    // The text goes in as an argument, so braces in it are printed as they stand.
    if (CanLog(category)) engine::Log::Info("{}", text);
}

}  // namespace game::LogMan
