/*
 * Runs colour texts through the parser and compares the channels as bytes: hex with three, six or
 * eight digits, and names in either case with spaces around them. Malformed text must give no
 * value.
 */
#include <gtest/gtest.h>

#include "art/Colour.h"

namespace korvel {
namespace {

TEST(ColourTest, ReadsTheFormsTheContentWrites)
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
        auto colour = Colour::Parse(c.text);
        // Stops the test on a mismatch, so the dereferences below never touch an empty result.
        ASSERT_EQ(colour.has_value(), c.valid) << c.text;
        if (!c.valid)
            continue;
        // Adding 0.5 rounds to nearest; a bare cast would turn 127.99 into 127.
        EXPECT_EQ(static_cast<int>(colour->R * 255 + 0.5), c.r) << c.text;
        EXPECT_EQ(static_cast<int>(colour->G * 255 + 0.5), c.g) << c.text;
        EXPECT_EQ(static_cast<int>(colour->B * 255 + 0.5), c.b) << c.text;
        EXPECT_EQ(static_cast<int>(colour->A * 255 + 0.5), c.a) << c.text;
    }
}

}
}
