/// What a level's source file says: its chapter, its map, and one line for each thing placed on it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/HexMap.h"

namespace tools {

/// A line such as `orb c7 m7 speed=5`.
struct Entry {
    int line = 0;
    std::string kind;
    std::vector<Point> places;
    std::vector<std::pair<std::string, std::string>> settings;  ///< A bare word is the setting "type".
};

struct LevelSource {
    /// Throws with the number of the line at fault.
    static LevelSource Parse(std::string name, std::string_view text);

    std::string name;
    std::string idea;
    std::string chapter;
    HexMap map;
    /// For each letter on the map, the props that take turns to stand there.
    std::map<std::string, std::vector<std::string>> legend;
    std::vector<Entry> entries;
};

/// "h7", or "h7+0.5,-1" for a point that many world units from the cell's centre.
std::optional<Point> ParsePlace(std::string_view word);

}  // namespace tools
