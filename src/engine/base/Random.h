/// The one seeded random source. Never draw from it while rendering: frames may go undrawn.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace engine::Random {

void Seed(std::uint32_t seed);

/// From 0 up to 1.
float Value();
float Range(float from, float to);
/// From `from` up to but not including `to`; `from` when the range is empty.
int Range(int from, int to);
Vec2 InsideUnitCircle();

template <class Items>
decltype(auto) Pick(Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

template <class Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace engine::Random
