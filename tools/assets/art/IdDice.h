#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvel {

// Deterministic rolls seeded by a record's id, so the same id always gets the same design on
// every machine and every build (no standard-library distributions involved).
class IdDice {
public:
    explicit IdDice(std::string_view id, uint64_t salt = 0);

    uint32_t Next();
    // A whole number from low to high, both included.
    int Range(int low, int high);
    // A number in [0, 1).
    double Unit();
    double Between(double low, double high) { return low + (high - low) * Unit(); }

    template <typename T>
    const T& Pick(const std::vector<T>& choices)
    {
        return choices[static_cast<size_t>(Range(0, static_cast<int>(choices.size()) - 1))];
    }

private:
    uint64_t _state;
};

}
