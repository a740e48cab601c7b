/*
 * Runs ArtColor::Parse over a table of accepted and refused texts and compares the four channels
 * of each accepted one.
 */
#include "art/ArtColor.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ArtColorTest, ReadsTheFormsTheContentWrites)
{
    struct Case {
        const char* text;
        bool valid;
        int r, g, b, a;
    };
    const Case cases[] = {
        { "#FF8000", true, 255, 128, 0, 255 },   { "#ff800080", true, 255, 128, 0, 128 },
        { "#FFF", true, 255, 255, 255, 255 },    { "gold", true, 255, 215, 0, 255 },
        { " White ", true, 255, 255, 255, 255 }, { "#GG0000", false, 0, 0, 0, 0 },
        { "#12345", false, 0, 0, 0, 0 },         { "", false, 0, 0, 0, 0 },
        { "notacolour", false, 0, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        auto color = ArtColor::Parse(c.text);
        // Stops the test on a mismatch, so an empty result is never dereferenced below.
        ASSERT_EQ(color.has_value(), c.valid) << c.text;
        if (!c.valid)
            continue;
        // Channels are fractions of 1. Adding 0.5 before the cast rounds to the nearest byte, so
        // 127.99 gives 128, not 127.
        EXPECT_EQ(static_cast<int>(color->R * 255 + 0.5), c.r) << c.text;
        EXPECT_EQ(static_cast<int>(color->G * 255 + 0.5), c.g) << c.text;
        EXPECT_EQ(static_cast<int>(color->B * 255 + 0.5), c.b) << c.text;
        EXPECT_EQ(static_cast<int>(color->A * 255 + 0.5), c.a) << c.text;
    }
}

}
}
