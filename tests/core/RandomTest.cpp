#include "core/Random.h"

#include <gtest/gtest.h>

#include <map>

namespace korvel {
namespace {

// The day's selections depend on these exact numbers; a change here changes every
// player's transfer list, promo packs and opponents. Reference values from PCG32.
TEST(Random, PinsTheFirstDrawsOfSeed1234)
{
    Random raw(1234);
    const std::uint32_t expected[] = { 2653504168U, 209608674U, 1195720523U, 3249742110U, 76957682U, 3144134622U };
    for (auto value : expected)
        EXPECT_EQ(raw.NextUInt32(), value);

    Random keys(1234);
    EXPECT_EQ(keys.NextNonNegative(), 1326752084);
    EXPECT_EQ(keys.NextNonNegative(), 104804337);
    EXPECT_EQ(keys.NextNonNegative(), 597860261);

    Random rolls(1234);
    for (int value : { 169, 175, 24, 111, 183 })
        EXPECT_EQ(rolls.Range(1, 500), value);
}

TEST(Random, RangeStaysInsideBothBoundsAndReachesThem)
{
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        ++seen[value];
    }
    EXPECT_EQ(seen.size(), 5U);
    EXPECT_EQ(random.Range(4, 4), 4);
}

}
}
