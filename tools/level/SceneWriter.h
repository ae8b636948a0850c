/// Turns a level's source into its scene, by way of the kit.
#pragma once

#include "level/Kit.h"
#include "level/LevelSource.h"

namespace tools {

/// Besides its own settings, a word's objects can use:
///
///     $level $chapter   the level's name and its chapter's
///     $name             the word's "name", numbered from its second use ("Orb", "Orb2"), or the line's name=
///     $at $to $span     the first place, the last, and the step between them
///     $points $offsets  every place, in the world and from the first
///     $others $circuit  every place but the first; every place and then the first again
///     $curve            a point every 0.1 units along the places, with the corners rounded
///     $route $routeEnd  the first and last of a chain of path nodes, made at the places for whoever asks
///     $outlines         the edges of all that is not walkable
///
/// On any line, `Class.field=value` or `Child/Class.field=value` sets a field of its first object, and `in=Name` puts
/// its objects under an earlier one. The word "level" comes first in every scene, and "prop" makes the map's props.
Json WriteScene(const LevelSource& level, const Kit& kit);

/// A template for the menus, which begins with the word "island" in place of "level".
Json WriteIsland(const LevelSource& island, const Kit& kit);

}  // namespace tools
