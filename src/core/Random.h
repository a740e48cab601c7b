#pragma once
#include <cstdint>

namespace korvel {

// Our own PCG32 generator (O'Neill's XSH-RR output on a 64-bit LCG) with our own range
// mapping, so that a seed gives the same numbers on every compiler and platform: the
// day's selections must match for every player.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint32_t NextUInt32();
    // A non-negative integer, 0 to 2^31 - 1 (the sort keys of the day's selections).
    int NextNonNegative();
    // A whole number from min to max, both included (min <= max). Unbiased: rejection
    // sampling over the 32-bit output.
    int Range(int min, int max);
    // A float in [0, 1).
    float NextFloat();

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment;
};

}
