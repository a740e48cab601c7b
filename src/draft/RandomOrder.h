#pragma once
#include "core/Random.h"

#include <utility>
#include <vector>

namespace korvel {

// Puts the items in a uniformly random order (Fisher-Yates over `random`).
template <typename T>
void PutInRandomOrder(std::vector<T>& items, Random& random)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.Range(0, static_cast<int>(i) - 1))]);
}

}
