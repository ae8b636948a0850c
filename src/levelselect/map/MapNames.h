/// The names by which the objects of the map are found. Worlds and stages count from 1.
#pragma once

#include <string>

namespace game::MapNames {

inline std::string Circle(int world) {
    return "CircleSelectionStage" + std::to_string(world);
}

inline std::string Progress(int world) {
    return "Stage" + std::to_string(world) + "Progress";
}

inline std::string Label(int world) {
    return "Chapter" + std::to_string(world) + "Label";
}

inline std::string Background(int world) {
    return "World" + std::to_string(world) + "Background";
}

inline std::string Door(int stage, bool secret = false) {
    return "Level" + std::to_string(stage) + "Door" + (secret ? "Secret" : "");
}

}  // namespace game::MapNames
