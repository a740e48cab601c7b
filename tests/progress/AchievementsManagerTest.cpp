/*
 * Checks how achievement counters grow, which thresholds they unlock and when the unlock reaches
 * the game services. A step is either applied at once or put into a SaveChange, where the counter
 * and the unlocks wait until the database has applied the whole change. The game services are
 * replaced by a recorder, so the tests can compare the exact names and their order. The limit on
 * large counters and the log messages are covered as well.
 */
#include "core/Log.h"
#include "data/DatabaseManager.h"
#include "progress/AchievementsManager.h"
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Stands in for the game services: keeps the unlocked names in call order, repeats included, and
// lets a test sign the player out.
struct RecordingGameServices : GameServices {
    bool IsSignedIn() const override { return SignedIn; }
    std::string UserName() const override { return "tester"; }
    void UnlockAchievement(const std::string& name) override { Unlocked.push_back(name); }
    bool SignedIn = true;
    std::vector<std::string> Unlocked;
};

class AchievementsTest : public testing::Test {
protected:
    void SetUp() override
    {
        TestContent content;
        content.Quality("gold", 3);
        content.Card({ .Id = "1", .ClassId = "gold" });
        // Three achievements share one category with thresholds 1, 10 and 100, so a single step
        // can reach several. Their names carry the threshold, which makes the recorded unlocks
        // readable.
        int id = 0;
        for (int value : { 1, 10, 100 })
            content.Tables["Achievements"].push_back({ { "Id", std::to_string(++id) },
                                                       { "Img", id },
                                                       { "Name", "Sell " + std::to_string(value) },
                                                       { "Description", "" },
                                                       { "Category", "SellPlayerNum" },
                                                       { "Value", value },
                                                       { "Reward", "co#1000" } });
        _world = std::make_unique<DataWorld>(content.Build(_folder.Path()));
        _world->Start();
        _achievements = std::make_unique<AchievementsManager>(*_world->Settings, *_world->Database, &_services);
    }

    TempFolder _folder;
    std::unique_ptr<DataWorld> _world;
    // Declared before the manager, which holds a pointer to it, and so destroyed after it.
    RecordingGameServices _services;
    std::unique_ptr<AchievementsManager> _achievements;
};

TEST_F(AchievementsTest, SellingTwelveAtOnceReachesTwoThresholds)
{
    // From 0 to 12 passes 1 and 10 but not 100.
    _achievements->SetAchievementCounter("SellPlayerNum", 12);
    EXPECT_EQ(_achievements->GetAchievementCounter("SellPlayerNum"), 12);
    EXPECT_EQ(_services.Unlocked, (std::vector<std::string> { "Sell 1", "Sell 10" }));

    // Collected ones are not unlocked again; reached ones are repeated until collected.
    _world->Database->InsertSavedAchievement(_world->Database->AllAchievements()[0]);
    _services.Unlocked.clear();
    // The counter is now 13, which still reaches 1 and 10; the first is collected, so only the
    // second is reported again.
    _achievements->SetAchievementCounter("SellPlayerNum", 1);
    EXPECT_EQ(_services.Unlocked, (std::vector<std::string> { "Sell 10" }));
}

TEST_F(AchievementsTest, AStepInAChangeUnlocksOnceTheChangeIsCommitted)
{
    auto& db = *_world->Database;
    SaveChange change;
    _achievements->SetAchievementCounter("SellPlayerNum", 12, change);
    EXPECT_EQ(_achievements->GetAchievementCounter("SellPlayerNum"), 0) << "building a change writes nothing";

    // The trigger makes the database refuse any new card, so applying a change that holds one
    // fails. The counter step in the same change must then not be stored either.
    db.SavedConnection().Execute("CREATE TRIGGER refuse BEFORE INSERT ON savedPlayers BEGIN SELECT RAISE(ABORT, 'full'); END");
    change.AddCard(*db.SelectSinglePlayer("1:gold"));
    EXPECT_ANY_THROW(db.Apply(change));
    EXPECT_EQ(_achievements->GetAchievementCounter("SellPlayerNum"), 0);
    EXPECT_TRUE(_services.Unlocked.empty()) << "nothing is unlocked for a change that was not stored";

    db.SavedConnection().Execute("DROP TRIGGER refuse");
    // The same change object is applied again, so the failed attempt must have left its contents
    // usable.
    db.Apply(change);
    EXPECT_EQ(_achievements->GetAchievementCounter("SellPlayerNum"), 12);
    EXPECT_EQ(_services.Unlocked, (std::vector<std::string> { "Sell 1", "Sell 10" }));
}

TEST_F(AchievementsTest, CountersAreHeldNearTenThousand)
{
    struct Case {
        int start;
        int increment;
        int stored;
    };
    // A start of up to 10000 takes the whole step, even past the limit, as 9999 + 5 gives 10004. A
    // start above 10000 falls back to 10000 whatever the step, as 10001 + 7 shows.
    for (const Case& c :
         { Case { 9999, 5, 10004 }, Case { 10004, 1, 10000 }, Case { 10000, 1, 10001 }, Case { 10001, 7, 10000 } }) {
        // The counter is a plain setting under the category's name, so a test can set its start
        // directly.
        _world->Settings->SetInt("BuyPlayerNum", c.start);
        _achievements->SetAchievementCounter("BuyPlayerNum", c.increment);
        EXPECT_EQ(_achievements->GetAchievementCounter("BuyPlayerNum"), c.stored) << c.start << " + " << c.increment;
    }
}

TEST_F(AchievementsTest, LogsWhenNothingMatchesOrNothingIsNew)
{
    LogCapture log;
    _achievements->SetAchievementCounter("WinDraftNum", 1);
    EXPECT_TRUE(log.Contains("Achievement not found: WinDraftNum"));
    EXPECT_EQ(_achievements->GetAchievementCounter("WinDraftNum"), 1) << "the counter is stored anyway";
    // With the counter at 0 and a step of 0, even the lowest threshold of 1 is not reached.
    _world->Settings->SetInt("SellPlayerNum", 0);
    _services.SignedIn = false;
    _achievements->SetAchievementCounter("SellPlayerNum", 0);
    EXPECT_TRUE(log.Contains("No new achievements!"));
    // A total of 5 does reach the first threshold, so only the signed-out state keeps the list
    // empty.
    _achievements->SetAchievementCounter("SellPlayerNum", 5);
    EXPECT_TRUE(_services.Unlocked.empty()) << "no unlocks without game services";
}

}
}
