/*
 * Grades packs from their odds and guarantee texts against two known qualities; unreadable texts
 * give the lowest grade, 1.
 */
#include "art/PackPainter.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(PackPainterTest, GradesAPackByWhatItHolds)
{
    PackPainter painter({ { "gold", 3, "#000000", "#000000", 0, 0, 0 }, { "legend", 5, "#FFFFFF", "#35D0FF", 0, 1, 0 } });
    struct Case {
        const char* odds;
        const char* guarantee;
        int grade;
    };
    // A guarantee of 100 for gold or legend yields that quality's own number, 3 or 5, while legend
    // at 20 leaves the grade at 1.
    const Case cases[] = {
        { "0:0:0:0", "0", 1 },
        { "0:0:0:500", "0", 2 },
        { "0:0:40:200", "0", 2 },
        { "0:2:500:500", "0", 3 },
        { "0:0:0:0", "gold:100", 3 },
        { "0:0:0:0", "sp:100", 4 },
        { "0:0:500:500", "legend:100", 5 },
        { "0:0:0:0", "legend:20", 1 },
        { "garbage", "nothing", 1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(painter.Grade({ "", 1, c.odds, c.guarantee, false }), c.grade) << c.odds << " " << c.guarantee;
}

}
}
