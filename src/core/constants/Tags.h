/// The tags by which components recognise objects. They are compared exactly.
#pragma once

namespace game::Tags {

inline constexpr char BLUE[] = "Blue";
inline constexpr char RED[] = "Red";

/// The bees' boost buttons.
inline constexpr char BLUEACTIVE[] = "BlueActiveButton";
inline constexpr char REDACTIVE[] = "RedActiveButton";

/// Crystals for either bee. A bee's tag followed by this one marks the crystals that are for that bee alone.
inline constexpr char RESOURCE[] = "Resource";
inline constexpr char BLUERESOURCE[] = "BlueResource";
inline constexpr char REDRESOURCE[] = "RedResource";

/// A cell of the spawn grid, and what blocks one.
inline constexpr char GRID[] = "Grid";
inline constexpr char OBSTACLE[] = "Obstacle";

/// Enemies and fences: the hits that a shield absorbs.
inline constexpr char ENEMY[] = "Enemy";

inline constexpr char BRO[] = "Bro";
inline constexpr char LOADABLE[] = "Loadable";
inline constexpr char FAKEINDICATOR[] = "FakeIndicator";

}  // namespace game::Tags
