/*
 * Splits the table into lines once, and a line into cells at each lookup.
 */
#include "core/config/LevelConfigFile.h"

#include "core/tools/TextTools.h"

namespace game::ConfigTools {

LevelConfigFile::LevelConfigFile(std::string_view text) : _lines(TextTools::Split(text, "\n")) {}

std::optional<std::string> LevelConfigFile::GetColumn(std::string_view rowKey, int column) const {
    for (const std::string& line : _lines) {
        const std::vector<std::string> cells = TextTools::Split(line, ",");
        // Column 0 is the key itself. With rows "A,5" and "A,7,9", column 2 gives "9".
        if (cells.front() == rowKey && column >= 0 && column < std::ssize(cells)) return cells[column];
    }
    return std::nullopt;
}

}  // namespace game::ConfigTools
