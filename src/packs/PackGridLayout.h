#pragma once
#include "engine/Vec2.h"

#include <cstddef>

namespace korvel {

// The results grid for a pack of n cards: the column count and the divisor of the area's
// height that gives a cell's height (a cell's width is the area's width over the columns).
struct PackGridLayout {
    int Columns = 3;
    float HeightDivisor = 5.0f;

    static PackGridLayout For(std::size_t cardCount);
    Vec2 CellSize(Vec2 area) const { return { area.X / static_cast<float>(Columns), area.Y / HeightDivisor }; }

    constexpr bool operator==(const PackGridLayout&) const = default;
};

}
