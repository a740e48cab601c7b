/*
 * Checks how an achievement's stored counter and collected state become the row a player sees, and
 * what collecting it does. Each test builds its own content, starts a world on it and puts the
 * game and achievements managers on that world's settings and database. Counters are moved through
 * the achievements manager, and the rows are then asked for again, since a row is a snapshot. The
 * reward texts are also checked alone, from reward strings that belong to no achievement.
 */
#include "core/Log.h"
#include "economy/GameManager.h"
#include "progress/AchievementRows.h"
#include "progress/AchievementsManager.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Gives each test a fresh folder with one card, one pack and two achievements, which the reward
// strings refer to by id.
class AchievementRowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestContent content;
        content.Quality("gold", 3);
        TestContent::CardRow card;
        card.Id = "1";
        card.ClassId = "gold";
        card.Name = "Kes Varga";
        content.Card(card);
        TestContent::PackRow pack;
        pack.Id = "2";
        content.Pack(pack);
        auto achievement = [&content](const char* id, const char* category, int value, const char* reward) {
            content.Tables["Achievements"].push_back({ { "Id", id },
                                                       { "Img", 1 },
                                                       { "Name", std::string("Achievement ") + id },
                                                       { "Description", "" },
                                                       { "Category", category },
                                                       { "Value", value },
                                                       { "Reward", reward } });
        };
        achievement("sell10", "SellPlayerNum", 10, "pa#2:1/co#5000");
        achievement("buy10000", "BuyPlayerNum", 10000, "co#100000");
        // Build comes after all rows are added, because the world runs on the package it returns.
        _world = std::make_unique<DataWorld>(content.Build(_folder.Path()));
        _world->Start();
        _game = std::make_unique<GameManager>(*_world->Settings, *_world->Database);
        // No game services are passed, so these tests see only the stored counters and rewards.
        _achievements = std::make_unique<AchievementsManager>(*_world->Settings, *_world->Database, nullptr);
    }

    // Throws for an unknown id, so a mistyped one fails the test by name instead of returning a
    // dangling reference.
    const Achievement& Find(const char* id)
    {
        for (const auto& achievement : _world->Database->AllAchievements())
            if (achievement.Id == id)
                return achievement;
        throw std::runtime_error(id);
    }

    // Members are destroyed in reverse order: the managers go before the world they refer to, and
    // the world before its folder.
    TempFolder _folder;
    std::unique_ptr<DataWorld> _world;
    std::unique_ptr<GameManager> _game;
    std::unique_ptr<AchievementsManager> _achievements;
};

TEST_F(AchievementRowsTest, InProgressThenReadyThenCollectedOnce)
{
    AchievementRows rows(*_world->Database, *_game, *_achievements);
    ASSERT_EQ(rows.All().size(), 2u);
    const Achievement& sell = Find("sell10");

    _achievements->SetAchievementCounter("SellPlayerNum", 3);
    auto row = rows.RowOf(sell);
    EXPECT_EQ(row.What, AchievementRow::State::InProgress);
    EXPECT_EQ(row.ProgressText, "3/10");
    EXPECT_EQ(row.Outline, OutlineColor::Red);
    EXPECT_FALSE(row.Tappable);
    EXPECT_TRUE(row.RewardText.empty());
    EXPECT_FLOAT_EQ(row.Opacity, 0.7f);
    EXPECT_FALSE(rows.Collect(sell)) << "not reached yet";

    // The second argument is a step, not a new total: 3 + 9 = 12, which passes the threshold of 10
    // and is shown as 10/10.
    _achievements->SetAchievementCounter("SellPlayerNum", 9);
    row = rows.RowOf(sell);
    EXPECT_EQ(row.What, AchievementRow::State::Ready);
    EXPECT_EQ(row.ProgressText, "<b>10/10</b>") << "never more than the threshold";
    EXPECT_EQ(row.Outline, OutlineColor::White);
    EXPECT_TRUE(row.Tappable);
    EXPECT_FLOAT_EQ(row.Opacity, 1.0f);
    EXPECT_EQ(row.RewardText, "<color=#FFDB57>REWARDS</color>: 1x Pack 2 pack, 5,000 <sprite=0>");

    // Coins are compared with the amount before collecting, so the test doesn't depend on what a
    // new player starts with.
    const int coins = _game->Coins();
    EXPECT_TRUE(rows.Collect(sell));
    EXPECT_EQ(_game->Coins(), coins + 5000) << "collecting grants the reward with it";
    EXPECT_EQ(_world->Database->SelectStorePack("2")->Count, 1);
    EXPECT_FALSE(rows.Collect(sell)) << "collected once";
    EXPECT_EQ(_game->Coins(), coins + 5000);
    row = rows.RowOf(sell);
    EXPECT_EQ(row.What, AchievementRow::State::Collected);
    EXPECT_TRUE(row.SolvedMark);
    EXPECT_FALSE(row.Tappable);
    EXPECT_TRUE(row.ProgressText.empty());
    EXPECT_TRUE(row.RewardText.empty());
    EXPECT_EQ(row.Outline, OutlineColor::Green);
    EXPECT_FLOAT_EQ(row.Opacity, 0.7f);

    // New managers on the restarted world show that the collected state comes from the player's
    // stored data and not from the objects used above.
    _world->Restart();
    GameManager game(*_world->Settings, *_world->Database);
    AchievementsManager achievements(*_world->Settings, *_world->Database, nullptr);
    EXPECT_EQ(AchievementRows(*_world->Database, game, achievements).RowOf(Find("sell10")).What,
              AchievementRow::State::Collected);
}

TEST_F(AchievementRowsTest, LargeCountsUseTheSharedFormat)
{
    AchievementRows rows(*_world->Database, *_game, *_achievements);
    _achievements->SetAchievementCounter("BuyPlayerNum", 1234);
    EXPECT_EQ(rows.RowOf(Find("buy10000")).ProgressText, "1,234/10,000");
}

TEST_F(AchievementRowsTest, RewardLines)
{
    AchievementRows rows(*_world->Database, *_game, *_achievements);
    const std::string head = "<color=#FFDB57>REWARDS</color>: ";
    struct Case {
        const char* reward;
        std::string line;
    };
    // An empty reward has no heading either. Amounts have at least two digits, so 5 becomes 05,
    // and a card is shown by its name, not its id. An unknown kind adds no text but keeps its
    // place, which leaves the leading comma in the last case.
    for (const Case& c : { Case { "", "" }, Case { "co#5", head + "05 <sprite=0>" }, Case { "pa#2:3", head + "3x Pack 2 pack" },
                           Case { "pl#1:gold/co#12500", head + "1x Kes Varga, 12,500 <sprite=0>" },
                           Case { "xx#1/co#100", head + ", 100 <sprite=0>" } })
        EXPECT_EQ(rows.GetRewardText(c.reward), c.line) << c.reward;
    // The capture starts after the cases above, so the message must come from this one call.
    LogCapture log;
    rows.GetRewardText("pack#2");
    EXPECT_TRUE(log.Contains("Reward Format is wrong!"));
}

}
}
