/*
 * Advances a 64-bit state once per raw draw; the other methods shape that 32-bit output. Range may
 * draw more than once, so adding, dropping or reordering calls changes the numbers that follow.
 */
#include "core/Random.h"

#include <cassert>

namespace korvel {

namespace {
constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t STREAM = 1442695040888963407ULL;
}

Random::Random(std::uint64_t seed) : _increment(STREAM | 1ULL)
{
    NextUInt32();
    _state += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32()
{
    const std::uint64_t old = _state;
    _state = old * MULTIPLIER + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // Rotates right. The mask turns a left shift of 32, which is undefined, into 0 when rotation
    // is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

int Random::NextNonNegative()
{
    return static_cast<int>(NextUInt32() >> 1U);
}

int Random::Range(int min, int max)
{
    assert(min <= max);
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    if (span > 0xFFFFFFFFULL)
        return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt32());
    // Reject the top partial bucket so every value is equally likely.
    const std::uint64_t limit = (0x100000000ULL / span) * span;
    // For a span of 10 the limit is 4294967290, so the six highest draws are thrown back.
    std::uint64_t draw;
    do {
        draw = NextUInt32();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::NextFloat()
{
    // 24 bits fit a float exactly, so rounding can't lift the result to 1.
    return static_cast<float>(NextUInt32() >> 8U) * (1.0F / 16777216.0F);
}

}
