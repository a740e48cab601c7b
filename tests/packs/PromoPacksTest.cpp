/*
 * Checks that the database offers four promo packs, that a restart with an unchanged seed keeps
 * them, and that other stored seeds can change them.
 */
#include "data/SettingsKeys.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

TEST(PromoPacks, FourPaidPromosChosenByTheSeed)
{
    TempFolder folder;
    TestContent content;
    content.Quality("gold", 3);
    content.Card({ .Id = "1", .ClassId = "gold" });
    for (int i = 0; i < 10; ++i)
        content.Pack({ .Id = std::to_string(100 + i), .Cost = 5000, .IsPromo = "1", .DailyCount = 2 });
    // Neither of these may be offered: 90 is a promo with a negative cost, 91 has a price but is
    // no promo.
    content.Pack({ .Id = "90", .Cost = -1, .IsPromo = "1" });
    content.Pack({ .Id = "91", .Cost = 5000, .IsPromo = "0" });
    DataWorld world(content.Build(folder.Path()));
    world.Start();

    auto ids = [&] {
        std::vector<std::string> result;
        for (const StorePack* pack : world.Database->PromoPacks())
            result.push_back(pack->Id);
        return result;
    };
    const auto today = ids();
    ASSERT_EQ(today.size(), 4U);
    for (const auto& id : today)
        EXPECT_TRUE(id != "90" && id != "91") << id;
    world.Restart();
    EXPECT_EQ(ids(), today);
    // Today's list is in the set already, so one seed giving another list, or another order, is
    // enough.
    std::set<std::vector<std::string>> days { today };
    for (int seed : { 11, 12, 13, 14 }) {
        Set(*world.Settings, SettingsKeys::SEED, seed);
        world.Restart();
        days.insert(ids());
    }
    EXPECT_GT(days.size(), 1U) << "the four change with the day";
}

}
}
