/*
 * Pins the initials on a badge: a lone word gives its first three letters, several words their
 * initials, and an empty name becomes FC.
 */
#include "art/BadgePainter.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(BadgePainterTest, InitialsComeFromTheClubName)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Oranvel City", "OC" }, { "Calvessa", "CAL" }, { "FC Kestholm", "FK" }, { "Real Club de Montaro", "RCD" },
        { "Ziranë", "ZIR" },      { "Öster-Vik", "ÖV" }, { "St. Aldo", "SA" },    { "", "FC" },
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(BadgePainter::Initials(name), initials) << name;
}

}
}
