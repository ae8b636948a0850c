/*
 * Splits the tip resource into lines at each call and picks one at random.
 */
#include "core/tools/TipManager.h"

#include "core/Prelude.h"
#include "core/tools/TextTools.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"

namespace game::TipManager {

std::string GetRandomTip() {
    constexpr const char* _tipsFilename = "tips";
    std::vector<std::string> tips = TextTools::Split(Resources::ReadText(_tipsFilename).value_or(""), "\n");
    // Blank lines and a final line break leave empty pieces, which must not be picked as tips.
    std::erase(tips, "");
    if (tips.empty()) throw ResourceError(fmt::format("{}: missing or empty", _tipsFilename));
    return Random::Pick(tips);
}

}  // namespace game::TipManager
