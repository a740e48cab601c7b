/*
 * Checks the day's transfer list on generated content: its size, its rating limit, and that the
 * same seed gives the same order. ThreeQualities builds the cards, DataWorld loads them, and Keys
 * turns the list into strings that can be compared across restarts.
 */
#include "data/SettingsKeys.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

// Three qualities of `perQuality` cards each; `aboveNinety` of each quality rated 91.
TestContent ThreeQualities(int perQuality, int aboveNinety)
{
    TestContent content;
    content.Quality("bronze", 1).Quality("silver", 2).Quality("gold", 3);
    int id = 0;
    // Ids run on across the qualities, so no two cards share one. 60 + i % 30 stays between 60 and
    // 89, which leaves the cards rated 91 as the ones above the limit.
    for (const char* quality : { "bronze", "silver", "gold" })
        for (int i = 0; i < perQuality; ++i, ++id)
            content.Card({ .Id = std::to_string(id), .ClassId = quality, .Rating = i < aboveNinety ? 91 : 60 + i % 30 });
    return content;
}

std::vector<std::string> Keys(const std::vector<Player*>& cards)
{
    std::vector<std::string> keys;
    for (const Player* card : cards)
        keys.push_back(card->GetSaveId());
    return keys;
}

TEST(TransferList, SizeRatingBoundAndSameSeedSameOrder)
{
    struct Case {
        int perQuality;
        int aboveNinety;
        std::size_t expectedSize;
    };
    // The first case has 300 - 3 * 14 = 258 eligible cards and is cut to 250. The second has 150 -
    // 3 * 10 = 120 and lists them all.
    for (const Case& c : { Case { 100, 14, 250 }, Case { 50, 10, 120 } }) {
        TempFolder folder;
        DataWorld world(ThreeQualities(c.perQuality, c.aboveNinety).Build(folder.Path()));
        world.Start();
        EXPECT_EQ(world.Database->AllPlayers().size(), static_cast<std::size_t>(3 * c.perQuality));
        const auto& transfer = world.Database->TransferPlayers();
        EXPECT_EQ(transfer.size(), c.expectedSize);
        EXPECT_TRUE(std::all_of(transfer.begin(), transfer.end(), [](const Player* p) { return p->Rating <= 90; }));
        const auto first = Keys(transfer);
        // A set drops duplicates, so equal sizes mean that no card is listed twice.
        EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), transfer.size());

        world.Restart();
        EXPECT_EQ(Keys(world.Database->TransferPlayers()), first);
        // The new seed is read on the restart. In the 120-card case the same cards are eligible
        // again, so the order is what has to differ.
        Set(*world.Settings, SettingsKeys::SEED, 999);
        world.Restart();
        EXPECT_NE(Keys(world.Database->TransferPlayers()), first) << "another day, another list";
    }
}

}
}
