/// The names of the scenes on the road from start-up to a level.
#pragma once

namespace game::GeneralString {

inline constexpr char LevelSelection[] = "LevelSelectionCircle";
inline constexpr char InitialLoadingScene[] = "InitialLoadingScene";
inline constexpr char LoadingScene[] = "LoadingScene";
/// The designers' scene, which stands in for the base level scene.
inline constexpr char LevelCreatorScene[] = "LevelCreatorScene";
inline constexpr char DefaultLevelAdditive[] = "DefaultLevelAddi";

}  // namespace game::GeneralString
