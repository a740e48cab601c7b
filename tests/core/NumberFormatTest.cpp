/*
 * Compares two integer formatters over one table: both group thousands with commas, but the first
 * pads to two digits and the second prints -2500 without a comma.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(NumberFormat, GroupedPatternAndPlainSmallNumbers)
{
    struct Case {
        long long value;
        const char* grouped;
        const char* formated;
    };
    const Case cases[] = {
        { 0, "00", "0" },
        { 5, "05", "5" },
        { 9, "09", "9" },
        { 10, "10", "10" },
        { 999, "999", "999" },
        { 2500, "2,500", "2,500" },
        { 50000, "50,000", "50,000" },
        { 1234567, "1,234,567", "1,234,567" },
        { -2500, "-2,500", "-2500" },
    };
    // The streamed value names the row that failed.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGrouped(c.value), c.grouped) << c.value;
        EXPECT_EQ(GetFormatedInt(c.value), c.formated) << c.value;
    }
}

}
}
