/// The per-level tuning table: one comma-separated row for each level, keyed by the level's name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::ConfigTools {

class LevelConfigFile {
public:
    /// The path-cost limit, of both bees.
    static constexpr int MAX_DISTANCE_COLUMN_DODA = 1;
    /// The colour of ambient shadows: red, green and blue from 0 to 255.
    static constexpr int OCCLUSION_COLOUR_COLUMN = 2;
    /// Reserved.
    static constexpr int MAX_DISTANCE_COLUMN_VIDUZA = 3;

    explicit LevelConfigFile(std::string_view text);

    /// The untrimmed cell of the first row with that key and enough cells.
    std::optional<std::string> GetColumn(std::string_view rowKey, int column) const;

private:
    std::vector<std::string> _lines;
};

}  // namespace game::ConfigTools
