#pragma once
#include "core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvel {

// The day's selections give every candidate a key drawn from the seeded generator, one draw
// per candidate in input order; the number and order of the draws decide every later one.

// The items ordered by their keys, ascending, input order kept among equal keys.
template <typename T>
std::vector<T*> SortByDrawnKeys(const std::vector<T*>& items, Random& rnd)
{
    std::vector<std::pair<int, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items)
        keyed.emplace_back(rnd.NextNonNegative(), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> sorted;
    sorted.reserve(keyed.size());
    for (auto& [key, item] : keyed)
        sorted.push_back(item);
    return sorted;
}

// The item with the smallest key (the earlier one on equal keys); none for no items.
template <typename T>
const T* PickSmallestKey(const std::vector<T>& items, Random& rnd)
{
    const T* best = nullptr;
    int bestKey = 0;
    for (const T& item : items) {
        const int key = rnd.NextNonNegative();
        if (!best || key < bestKey) {
            best = &item;
            bestKey = key;
        }
    }
    return best;
}

}
