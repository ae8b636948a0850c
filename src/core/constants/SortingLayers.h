/// The names of the drawing layers, from back to front.
#pragma once

namespace game::SortingLayers {

inline constexpr char BACKGROUND[] = "BackGround";
inline constexpr char DEFAULT[] = "Default";
inline constexpr char FOREGROUND[] = "ForeGround";
inline constexpr char UI[] = "UI";
inline constexpr char OVERUI[] = "OverUI";

}  // namespace game::SortingLayers
