// content/README.md's pack table is the one the game's package gives: the chances per card
// computed from each pack's odds and the measured figures the builder stored.
#include "PackOddsReadme.h"

#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace korvel {
namespace {

// The README's lines from the pack table's heading to the table's last line.
std::string ReadmePackTable()
{
    std::ifstream in(std::filesystem::path(KORVEL_SOURCE_DIR) / "content" / "README.md");
    std::string line;
    std::string table;
    while (std::getline(in, line)) {
        if (table.empty() && line.rfind("| Id | Pack |", 0) != 0)
            continue;
        if (line.empty() || line[0] != '|')
            break;
        table += line + "\n";
    }
    return table;
}

TEST(PackOddsReadmeTest, TheContentReadmesPackTableIsTheGamesOwn)
{
    DataWorld world(KORVEL_PACKAGE_DIR);
    world.Start();
    auto& db = *world.Database;
    const auto expected = PackOddsReadme::Table(db.StorePacks(), db.AllQualities(), db.AllPlayers(),
                                                [&](const std::string& id) { return db.GetSimulatedPackOdds(id); });
    EXPECT_EQ(ReadmePackTable(), expected) << "replace the pack table of content/README.md with:\n" << expected;
}

}
}
