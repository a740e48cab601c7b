/*
 * Plays no match but hands final scores to DailyMatchResult and checks what the game stores for
 * them, then checks the day's opponents and the small choices of DailyMatchList. DailyWorld runs
 * the game on a temporary folder; Read gathers what a result may change into one Stored value, and
 * Start begins a new run on the same folder to show that the value was really saved. The runs
 * share one package, which is built once.
 */
#include "MatchContent.h"
#include "app/GameWorld.h"
#include "matches/DailyMatchList.h"
#include "matches/DailyMatchResult.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace korvel {
namespace {

// Built on the first call and shared by every later one. The folder is declared before the path,
// so it is still there when the package is built in it.
const std::filesystem::path& Package()
{
    static const TempFolder folder;
    static const std::filesystem::path package = [] {
        auto built = MatchContent::Content().Build(folder.Path());
        MatchContent::SetOveralls(built);
        return built;
    }();
    return package;
}

// A player's folder and a run of the game on it, without screens and offline.
class DailyWorld {
public:
    DailyWorld() { Start(); }
    void Start()
    {
        // The old game is destroyed before the new one opens the same folder. Pointers taken from
        // it, such as the squads, are dead after this, so tests must ask the world for them again.
        _world.reset();
        _world.emplace(GameWorldOptions { .PersistentFolder = _folder.Path(),
                                          .PackageFolder = Package(),
                                          .RandomSeed = 1,
                                          .GameServices = GameWorldOptions::GameServicesChoice::None,
                                          .ScreenSet = GameWorldOptions::Screens::None });
        // ASSERT_TRUE needs a function returning void, which is why the constructor leaves this
        // work to Start. A failure leaves only Start, and the test that called it goes on.
        ASSERT_TRUE(_world->RunUntilLoaded()) << _world->Database().LoadError();
    }
    GameWorld& operator*() { return *_world; }
    GameWorld* operator->() { return &*_world; }

    // What a daily match may have changed.
    struct Stored {
        std::vector<std::string> Beaten;
        int Wins = 0;
        int Coins = 0;
        std::map<std::string, int> Packs;
        // Compares every field, so a test also notices a change it did not expect.
        bool operator==(const Stored&) const = default;
    };
    Stored Read()
    {
        Stored stored;
        for (const DailyMatch& row : _world->Database().DailyMatches())
            stored.Beaten.push_back(row.Id);
        stored.Wins = _world->Achievements().GetAchievementCounter(DailyMatchResult::WIN_COUNTER);
        stored.Coins = _world->Game().Coins();
        // A pack with a count of zero is left out, so it compares equal to a pack that has no row.
        for (const StorePack& pack : _world->Database().StorePacks())
            if (pack.Count > 0)
                stored.Packs[pack.Id] = pack.Count;
        return stored;
    }

private:
    // Declared before the game, so it is destroyed after it, and the game never outlives its
    // files.
    TempFolder _folder;
    std::optional<GameWorld> _world;
};

// "pa#4:2/co#35000" -> what it adds.
void AddReward(DailyWorld::Stored& stored, const std::string& reward)
{
    // In the example the colon is at 4 and the slash at 6. The pack is substr(3, 1), "4"; the
    // count is substr(5, 1), "2"; the coins start at 6 + 4 = 10, "35000". Both amounts are added
    // to what is already there, and a new pack starts from 0.
    const auto slash = reward.find('/');
    const std::string pack = reward.substr(3, reward.find(':') - 3);
    stored.Packs[pack] += std::stoi(reward.substr(reward.find(':') + 1, slash - reward.find(':') - 1));
    stored.Coins += std::stoi(reward.substr(slash + 4));
}

TEST(DailyMatch, AWinRecordsTheOpponentAndPaysItsRewardOnce)
{
    struct Case {
        const char* name;
        int opponent;
        int mine;
        int theirs;
        bool granted;
    };
    const Case cases[] = {
        { "a win against the easy opponent", 0, 2, 1, true },
        { "a win against the middle opponent", 1, 1, 0, true },
        { "a win against the hard opponent", 2, 5, 4, true },
        { "a draw", 1, 2, 2, false },
        { "a loss", 0, 0, 3, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyWorld world;
        const DailyWorld::Stored before = world.Read();
        DailyWorld::Stored expected = before;
        const std::string& opponent = MatchContent::OPPONENTS[static_cast<std::size_t>(c.opponent)];
        ASSERT_EQ(world->Database().MatchPreSavedSquads()[static_cast<std::size_t>(c.opponent)]->Name, opponent);
        if (c.granted) {
            // The beaten opponent is stored by its place in the day's list, as text: "0" for easy,
            // "1" for middle, "2" for hard.
            expected.Beaten.push_back(std::to_string(c.opponent));
            expected.Wins += 1;
            AddReward(expected, world->Database().MatchPreSavedSquadsRewards()[static_cast<std::size_t>(c.opponent)]);
        }
        DailyMatchResult result(world->Database(), world->Game(), world->Achievements());
        const DailyMatchResult::Outcome outcome = result.Record(opponent, c.mine, c.theirs);
        EXPECT_EQ(outcome.Index, c.opponent);
        EXPECT_EQ(outcome.Granted, c.granted);
        EXPECT_EQ(world.Read(), expected);
        // What was stored is what the next start reads.
        world.Start();
        EXPECT_EQ(world.Read(), expected);

        // Beaten, the opponent pays nothing again the same day; a draw or loss may be replayed.
        DailyMatchResult again(world->Database(), world->Game(), world->Achievements());
        // A 3 to 0 win is paid only if the first result was not: after the 2 to 1 win it gives
        // nothing, after the 2 to 2 draw it pays.
        EXPECT_EQ(again.Record(opponent, 3, 0).Granted, !c.granted);
    }
}

TEST(DailyMatch, AnOpponentNotOfTodayStoresNothing)
{
    DailyWorld world;
    const DailyWorld::Stored before = world.Read();
    DailyMatchResult result(world->Database(), world->Game(), world->Achievements());
    // The score would be a win, so only the unknown name can be what stops the reward.
    const DailyMatchResult::Outcome outcome = result.Record("Somebody Else", 4, 0);
    EXPECT_FALSE(outcome.Index.has_value());
    EXPECT_FALSE(outcome.Granted);
    EXPECT_EQ(world.Read(), before);
}

TEST(DailyMatch, TheSameSeedGivesTheSameOpponentsAfterARestart)
{
    DailyWorld world;
    std::vector<std::string> names;
    for (const Squad* squad : world->Database().MatchPreSavedSquads())
        names.push_back(squad->Name);
    // Names and rewards are both copies, since the run they come from is gone after the restart.
    const auto rewards = world->Database().MatchPreSavedSquadsRewards();
    EXPECT_EQ(names, MatchContent::OPPONENTS);
    world.Start();
    std::vector<std::string> again;
    for (const Squad* squad : world->Database().MatchPreSavedSquads())
        again.push_back(squad->Name);
    EXPECT_EQ(again, names);
    EXPECT_EQ(world->Database().MatchPreSavedSquadsRewards(), rewards);
}

TEST(DailyMatchList, TheBestSavedSquadIsTheFirstOfTheHighestOverall)
{
    auto squads = [](std::vector<int> overalls) {
        std::vector<Squad> saved;
        for (std::size_t i = 0; i < overalls.size(); ++i) {
            Squad squad;
            squad.Name = "squad" + std::to_string(i);
            squad.Overall = overalls[i];
            saved.push_back(squad);
        }
        return saved;
    };
    // The third case has its tie at the top, where the earlier squad must win; in the fourth a
    // later, higher squad beats an earlier tie.
    const std::pair<std::vector<int>, const char*> cases[] = {
        { { 150 }, "squad0" },
        { { 150, 170, 160 }, "squad1" },
        { { 170, 150, 170 }, "squad0" },
        { { 120, 180, 180, 181 }, "squad3" },
    };
    for (const auto& [overalls, best] : cases)
        EXPECT_EQ(DailyMatchList::BestSavedSquad(squads(overalls))->Name, best);
    EXPECT_EQ(DailyMatchList::BestSavedSquad({}), nullptr);
}

TEST(DailyMatchList, TheRefreshLabelCountsTheHoursLeftOfTheDay)
{
    // The label is 24 minus the hour: hour 13 leaves 11, and the last hour still shows 1, never 0.
    EXPECT_EQ(DailyMatchList::RefreshText(0), "New matches in: 24h");
    EXPECT_EQ(DailyMatchList::RefreshText(13), "New matches in: 11h");
    EXPECT_EQ(DailyMatchList::RefreshText(23), "New matches in: 1h");
}

}
}
