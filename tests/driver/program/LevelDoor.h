/// The driver's way into a level, for --level.
#pragma once

#include <string>

namespace driver {

/// Leaves behind what the map and a level's door do, whether the level is locked or not, and returns the scene to
/// load next. A level outside the catalogue is entered as a secret one is. Throws when there is no such level.
std::string OpenLevelDoor(const std::string& level);

}  // namespace driver
