/*
 * Tests the reward rules without any screen. DailyGifts works out the current day from three
 * stored settings and grants its gift, RewardItem parses one reward text, RewardGrant limits
 * granting to once per show, and RewardPanelContent turns a record or a mode's text into title,
 * description and reward list. They share one text form for rewards: "co#5000" is coins, "pa#2:1"
 * is pack 2 once, and "pl#158:gold" is a card by its key.
 */
#include "data/SettingsKeys.h"
#include "economy/GameManager.h"
#include "progress/DailyGifts.h"
#include "progress/RewardGrant.h"
#include "progress/RewardItem.h"
#include "progress/RewardPanelContent.h"
#include "support/SuiteWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

class DailyRewardsTest : public SuiteWorld<DailyRewardsTest> {
public:
    // The ids must match the reward texts used below: card 158 in class gold is found as
    // "158:gold", and pack 2 is the first day's gift.
    static TestContent Content()
    {
        TestContent content;
        content.Quality("gold", 3);
        TestContent::CardRow card;
        card.Id = "158";
        card.ClassId = "gold";
        content.Card(card);
        for (const char* id : { "2", "20", "21", "30" }) {
            TestContent::PackRow pack;
            pack.Id = id;
            content.Pack(pack);
        }
        return content;
    }

protected:
    void SetUp() override
    {
        // The base set-up goes first, because the next line already dereferences the world's
        // settings and database.
        SuiteWorld::SetUp();
        _game = std::make_unique<GameManager>(*_world->Settings, *_world->Database);
    }

    // Writes all three values of the run at once, so nothing left by an earlier case can decide
    // the result.
    void SetRun(int giftDay, int currentGiftDay, int dayOfYear)
    {
        Set(*_world->Settings, SettingsKeys::GIFT_DAY, giftDay);
        Set(*_world->Settings, SettingsKeys::CURRENT_GIFT_DAY, currentGiftDay);
        Set(*_world->Settings, SettingsKeys::DAY_OF_YEAR, dayOfYear);
    }
    int Setting(IntKey key) { return Get(*_world->Settings, key); }

    std::unique_ptr<GameManager> _game;
};

TEST_F(DailyRewardsTest, TheRunGoesOnDayByDayAndStartsAgainAfterAGap)
{
    struct Case {
        const char* what;
        int giftDay, currentGiftDay, dayOfYear;
        int index;
        bool collected;
    };
    const Case cases[] = {
        { "first start", -1, 0, 100, 0, false },
        { "the next day", 100, 1, 101, 1, false },
        { "a day missed", 100, 1, 102, 0, false },
        { "already today", 100, 3, 100, 2, true },
        { "after the seventh gift", 100, 7, 101, 0, false },
        { "into the new year", 365, 3, 1, 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRun(c.giftDay, c.currentGiftDay, c.dayOfYear);
        // Asked before DailyGifts is built, since building it may rewrite the stored count and the
        // answer must hold for the untouched settings.
        EXPECT_EQ(DailyGifts::IsDailyRewardAvailable(*_world->Settings), !c.collected);
        const DailyGifts gifts(*_world->Settings, *_world->Database, *_game);
        EXPECT_EQ(gifts.CurrentGiftIndex(), c.index);
        EXPECT_EQ(gifts.Collected(), c.collected);
        EXPECT_EQ(gifts.CanCollect(), !c.collected);
        // Building DailyGifts alone stores a restarted run: after a missed day the count 1 becomes
        // 0, and after the seventh gift 7 becomes 0. If today's gift is taken the count stays, so
        // 3 is kept while the index is 2.
        EXPECT_EQ(Setting(SettingsKeys::CURRENT_GIFT_DAY), c.collected ? c.currentGiftDay : c.index);
    }
}

TEST_F(DailyRewardsTest, CollectingGrantsTheGiftOnceAndMarksTheDay)
{
    SetRun(-1, 0, 100);
    DailyGifts gifts(*_world->Settings, *_world->Database, *_game);
    EXPECT_EQ(gifts.DayOf(0).Label, "TODAY");
    EXPECT_EQ(gifts.DayOf(0).Border, OutlineColor::White);
    EXPECT_EQ(gifts.DayOf(0).Reward, "pa#2:1");
    ASSERT_TRUE(gifts.Collect());
    // The second call returns false and must leave the count of pack 2 at 1, which is checked
    // next.
    EXPECT_FALSE(gifts.Collect()) << "one gift a day";
    EXPECT_EQ(_world->Database->SelectStorePack("2")->Count, 1);
    EXPECT_EQ(Setting(SettingsKeys::CURRENT_GIFT_DAY), 1);
    EXPECT_EQ(Setting(SettingsKeys::GIFT_DAY), 100);
    EXPECT_EQ(gifts.DayOf(0).Border, OutlineColor::Green);
    EXPECT_FALSE(gifts.CanCollect());

    // A new object knows of the collection only through the settings: the stored gift day 100
    // equals today.
    const DailyGifts reopened(*_world->Settings, *_world->Database, *_game);
    EXPECT_TRUE(reopened.Collected());
    EXPECT_EQ(reopened.DayOf(0).Label, "TODAY");
    EXPECT_EQ(reopened.DayOf(0).Border, OutlineColor::Green);

    // Only the date moves on. The stored count of 1 and gift day 100 then make index 1 the current
    // gift on day 101.
    Set(*_world->Settings, SettingsKeys::DAY_OF_YEAR, 101);
    DailyGifts nextDay(*_world->Settings, *_world->Database, *_game);
    ASSERT_EQ(nextDay.CurrentGiftIndex(), 1);
    // Samples a day on each side of today's: a past day gets its number back and stays green, and
    // the last day is still red.
    const struct {
        int day;
        const char* label;
        OutlineColor border;
    } days[] = { { 0, "Day 1", OutlineColor::Green }, { 1, "TODAY", OutlineColor::White }, { 6, "Day 7", OutlineColor::Red } };
    for (const auto& d : days) {
        EXPECT_EQ(nextDay.DayOf(d.day).Label, d.label);
        EXPECT_EQ(nextDay.DayOf(d.day).Border, d.border);
    }
    const int coins = _game->Coins();
    ASSERT_TRUE(nextDay.Collect());
    EXPECT_EQ(_game->Coins(), coins + 50000);
}

TEST(RewardItemTest, EachKindWithItsCount)
{
    struct Case {
        const char* reward;
        RewardItem::Kind what;
        const char* count;
    };
    // Coin amounts are grouped by thousands and padded to two digits, so 5 reads "x05". Pack
    // counts are not padded, and a card counts as one. An unknown prefix gives the kind None with
    // an empty count instead of failing.
    for (const Case& c :
         { Case { "co#50000", RewardItem::Kind::Coins, "x50,000" }, Case { "co#5", RewardItem::Kind::Coins, "x05" },
           Case { "pa#20:1", RewardItem::Kind::Pack, "x1" }, Case { "pa#2:3", RewardItem::Kind::Pack, "x3" },
           Case { "pl#158:gold", RewardItem::Kind::Card, "x1" }, Case { "xx#1", RewardItem::Kind::None, "" } }) {
        const auto item = RewardItem::Parse(c.reward);
        EXPECT_EQ(item.What, c.what) << c.reward;
        EXPECT_EQ(item.CountText, c.count) << c.reward;
    }
    EXPECT_EQ(RewardItem::Parse("pa#20:1").PackId, "20");
    // For a card the part after the colon belongs to the key, while for a pack it is the count.
    EXPECT_EQ(RewardItem::Parse("pl#158:gold").CardKey, "158:gold");
}

TEST_F(DailyRewardsTest, TheRewardPanelGrantsOncePerShow)
{
    RewardGrant grant(*_world->Database, *_game);
    const std::vector<std::string> rewards { "co#5000", "pa#2:1", "pl#158:gold" };
    const int coins = _game->Coins();
    // A new grant object is ready to give at once. The result tells whether this call granted
    // anything, so repeating the same show returns false.
    EXPECT_TRUE(grant.Shown(rewards));
    EXPECT_FALSE(grant.Shown(rewards)) << "the same show again";
    EXPECT_EQ(_game->Coins(), coins + 5000);
    EXPECT_EQ(_world->Database->SelectStorePack("2")->Count, 1);
    EXPECT_EQ(_world->Database->SelectSinglePlayer("158:gold")->SavedCount, 1);
    // Starting a new show only makes the next call able to grant. The 10,000 coins given after it
    // bring the total to 5,000 + 10,000 = 15,000.
    grant.NewShow(RewardGrant::Mode::OnShow);
    EXPECT_EQ(_game->Coins(), coins + 5000) << "closing grants nothing";
    EXPECT_TRUE(grant.Shown({ "co#10000" }));
    EXPECT_EQ(_game->Coins(), coins + 15000);

    // Rewards that the mode's own change granted are only shown.
    grant.NewShow(RewardGrant::Mode::AlreadyGranted);
    EXPECT_FALSE(grant.Shown(rewards));
    EXPECT_EQ(_game->Coins(), coins + 15000);
    EXPECT_EQ(_world->Database->SelectStorePack("2")->Count, 1);
    EXPECT_EQ(_world->Database->SelectSinglePlayer("158:gold")->SavedCount, 1);
}

TEST(RewardPanelContentTest, RecordsAndModeTexts)
{
    Achievement achievement;
    achievement.Name = "First pack";
    achievement.Reward = "pa#2:1/co#5000";
    const auto forAchievement = RewardPanelContent::For(achievement);
    EXPECT_EQ(forAchievement.Title, "achievement done");
    EXPECT_EQ(forAchievement.Description, "you completed\n<color=#ffff00ff>First pack</color>\nAchievement!");
    // The reward text is split at the slash, and its order is kept.
    EXPECT_EQ(forAchievement.Rewards, (std::vector<std::string> { "pa#2:1", "co#5000" }));
    Sbc sbc;
    sbc.Name = "Links";
    sbc.Rewards = "co#20000";
    EXPECT_EQ(RewardPanelContent::For(sbc).Description, "you completed\n<color=#ffff00ff>Links</color>\nSbc!");

    // One entry for each daily match. The last number of a match text picks from it counting from
    // zero, so "dailyMatch:Orvik XI:1" gets "pa#4:1/co#12500".
    const std::vector<std::string> daily { "pa#2:3/co#5000", "pa#4:1/co#12500", "pa#5:2/co#50000" };
    std::vector<int> drafts;
    // Records every win count it is asked for, so the test can check the calls as well as the
    // texts. It holds a reference to the list, which therefore has to outlive it.
    const auto draftRewards = [&drafts](int wins) {
        drafts.push_back(wins);
        return std::string("pa#3:1/co#") + std::to_string(wins * 1000);
    };
    struct Case {
        const char* text;
        const char* title;
        const char* description;
        std::vector<std::string> rewards;
    };
    // The source of the rewards differs by mode: draft and playerPicker ask the callback,
    // dailyMatch reads the list, and higherorlower carries its reward after the streak, as in
    // "7:co#7000".
    const Case cases[] = {
        { "draft:3", "draft done", "your draft matches wins:\n<color=#ffff00ff>3</color>", { "pa#3:1", "co#3000" } },
        { "dailyMatch:Orvik XI:1",
          "daily squad",
          "you won match against:\n<color=#ffff00ff>Orvik XI</color>",
          { "pa#4:1", "co#12500" } },
        { "higherorlower:7:co#7000", "higher or lower", "you had streak of:\n<color=#ffff00ff>7</color>", { "co#7000" } },
        { "playerPicker:disconnect", "player chooser", "your opponent disconnected so you won!", { "pa#3:1", "co#0" } },
        { "playerPicker:5:3", "player chooser", "you won with score:\n<color=#ffff00ff>5:3</color>", { "pa#3:1", "co#0" } },
    };
    for (const Case& c : cases) {
        const auto content = RewardPanelContent::For(c.text, daily, draftRewards);
        // The result may be empty, so this has to stop the test before the content is
        // dereferenced.
        ASSERT_TRUE(content) << c.text;
        EXPECT_EQ(content->Title, c.title);
        EXPECT_EQ(content->Description, c.description);
        EXPECT_EQ(content->Rewards, c.rewards) << c.text;
    }
    // Three calls in case order: the draft with its 3 wins, then both playerPicker texts with 0.
    // The score 5:3 goes into the description and is not passed on as wins.
    EXPECT_EQ(drafts, (std::vector<int> { 3, 0, 0 }));
    EXPECT_FALSE(RewardPanelContent::For("match:1", daily, draftRewards)) << "another mode leaves the panel as it was";
}

}
}
