#include "club/TransferMarket.h"
#include "draft/DraftRewards.h"
#include "draft/DraftRunEnd.h"
#include "draft/DraftStore.h"
#include "matches/DailyMatchResult.h"
#include "minigames/MinigamePayout.h"
#include "packs/PackOpening.h"
#include "packs/PackPurchase.h"
#include "progress/AchievementRows.h"
#include "progress/DailyGifts.h"
#include "progress/RewardGrant.h"
#include "sbc/SbcHandIn.h"
#include "squads/SavedSquadStore.h"
#include "PackWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

// Crash points. The SQLite library calls fdatasync before every durable step of a commit (the
// super-journal, each journal, each database file); this definition stands in front of the C
// library's. Armed in a child process it kills the process at the n-th call, before that step,
// with everything written so far in the files, as a crash at that moment would leave them.
namespace {
int g_syncsBeforeKill = 0;
}

extern "C" int fdatasync(int fd)
{
    if (g_syncsBeforeKill > 0 && --g_syncsBeforeKill == 0)
        raise(SIGKILL);
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return next(fd);
}

namespace korvel {
namespace {

namespace fs = std::filesystem;

// What the two files say, as the next start of the game reads them.
struct SaveState {
    int Coins = 0;
    std::map<std::string, int> PackCounts;
    int Copies = 0;
    int TimesPlayed = 0;
    int AdPacksOpened = 0;
    int AdPackDay = 0;
    int SpecialPacksOpened = 0;
    int FreePacksOpened = 0;
    int GiftDay = 0;
    int GiftsInRun = 0;
    int AchievementsCollected = 0;
    int DailyMatchesBeaten = 0;
    int MatchesWon = 0;
    // The day's reward for beating the easy opponent (the same at every start of the day).
    std::string EasyReward;
    int CardsBought = 0;
    int CardsSold = 0;
    int SquadsSaved = 0;
    // Each saved squad as name, formation, card keys and Overall.
    std::vector<std::string> SavedSquads;
    // The saved draft's match entries ("" when there is none) and the drafts won.
    std::string SavedDraft;
    int DraftsWon = 0;
    int MinigameStarts = 0;
    int ChallengesSolved = 0;
    std::vector<std::string> SolvedSbc;

    bool operator==(const SaveState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SaveState& state)
{
    out << "coins " << state.Coins << ", copies " << state.Copies << ", timesPlayed " << state.TimesPlayed << ", ad packs "
        << state.AdPacksOpened << " on day " << state.AdPackDay << ", opened " << state.SpecialPacksOpened << " special and "
        << state.FreePacksOpened << " free, gift day " << state.GiftDay << " (" << state.GiftsInRun << " in the run), "
        << state.AchievementsCollected << " achievements collected, " << state.CardsBought << " cards bought and "
        << state.CardsSold << " sold, " << state.MinigameStarts << " minigame starts, " << state.DailyMatchesBeaten
        << " daily opponents beaten, " << state.MatchesWon << " matches won, packs";
    for (const auto& [id, count] : state.PackCounts)
        out << " " << id << ":" << count;
    out << ", " << state.SquadsSaved << " squads saved, kept:";
    for (const std::string& squad : state.SavedSquads)
        out << " [" << squad << "]";
    out << ", draft [" << state.SavedDraft << "], " << state.DraftsWon << " drafts won";
    out << ", " << state.ChallengesSolved << " challenges solved, marked:";
    for (const std::string& id : state.SolvedSbc)
        out << " " << id;
    return out;
}

std::string SquadText(const std::string& name, const std::string& formation,
                      const std::array<std::string, Squad::SLOT_COUNT>& keys, int overall)
{
    std::string text = name + " " + formation;
    for (const std::string& key : keys)
        text += " " + key;
    return text + " " + std::to_string(overall);
}

// Eleven of the bronze cards, from card `first` on.
std::vector<Player*> BronzeCards(PackWorld& world, int first)
{
    std::vector<Player*> cards;
    for (int id = first; id < first + Squad::SLOT_COUNT; ++id)
        cards.push_back(world.Database->SelectSinglePlayer(std::to_string(id) + ":bronze"));
    return cards;
}

std::array<std::string, Squad::SLOT_COUNT> BronzeKeys(int first)
{
    std::array<std::string, Squad::SLOT_COUNT> keys;
    for (int i = 0; i < Squad::SLOT_COUNT; ++i)
        keys[static_cast<std::size_t>(i)] = std::to_string(first + i) + ":bronze";
    return keys;
}

SaveState ReadAtStart(const fs::path& persistent)
{
    PackWorld world(persistent);
    SaveState state;
    state.Coins = world.Game->Coins();
    for (const auto& pack : world.Database->StorePacks())
        state.PackCounts[pack.Id] = pack.Count;
    for (const auto& card : world.Database->AllPlayers())
        state.Copies += card.SavedCount;
    state.TimesPlayed = world.Setting(SettingsKeys::TIMES_PLAYED);
    state.AdPacksOpened = world.Setting(SettingsKeys::KORVEL_PACK_OPEN_NUM);
    state.AdPackDay = world.Setting(SettingsKeys::KORVEL_PACK_OPEN_DAY);
    state.SpecialPacksOpened = world.Achievements->GetAchievementCounter("SpecialPackOpenNum");
    state.FreePacksOpened = world.Achievements->GetAchievementCounter("FreePackOpenNum");
    state.GiftDay = world.Setting(SettingsKeys::GIFT_DAY);
    state.GiftsInRun = world.Setting(SettingsKeys::CURRENT_GIFT_DAY);
    state.AchievementsCollected = static_cast<int>(world.Database->AllSavedAchievements().size());
    state.DailyMatchesBeaten = static_cast<int>(world.Database->DailyMatches().size());
    state.MatchesWon = world.Achievements->GetAchievementCounter(DailyMatchResult::WIN_COUNTER);
    state.EasyReward = world.Database->MatchPreSavedSquadsRewards().at(0);
    state.CardsBought = world.Achievements->GetAchievementCounter(TransferMarket::BUY_COUNTER);
    state.CardsSold = world.Achievements->GetAchievementCounter(TransferMarket::SELL_COUNTER);
    state.SquadsSaved = world.Achievements->GetAchievementCounter(SavedSquadStore::SQUADS_SAVED);
    for (const Squad& squad : world.Database->SavedSquads())
        state.SavedSquads.push_back(SquadText(squad.Name, squad.Formation, squad.Player, squad.Overall));
    for (const Draft& draft : world.Database->SavedDraft())
        for (const std::string& match : draft.Match)
            state.SavedDraft += match + ";";
    state.DraftsWon = world.Achievements->GetAchievementCounter(DraftRunEnd::WIN_COUNTER);
    state.MinigameStarts = world.Setting(SettingsKeys::TIMES_PLAYED_MINIGAME);
    state.ChallengesSolved = world.Achievements->GetAchievementCounter(SbcHandIn::SOLVED_COUNTER);
    for (const SavedSbc& row : world.Database->SavedSbcs())
        state.SolvedSbc.push_back(row.Id);
    return state;
}

// One step of the game, made ready in a run (`Prepare` returns the step itself), then taken.
using Step = std::function<std::function<void()>(PackWorld&)>;

enum class Ending { Killed, Finished, Failed };

// Runs the game in a child process on `persistent`: a run starts, the step is made ready, and
// the step is taken with the kill armed at its `syncs`-th durable write.
Ending RunKilledAt(const fs::path& persistent, const Step& prepare, int syncs)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            PackWorld game(persistent);
            const auto step = prepare(game);
            g_syncsBeforeKill = syncs;
            step();
            _exit(0);
        } catch (const std::exception& error) {
            fprintf(stderr, "crashing game: %s\n", error.what());
        }
        _exit(2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Ending::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}

bool HasSuperJournal(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(std::string(DatabaseManager::SAVED_DB) + "-mj"))
            return true;
    return false;
}

void CopyFolder(const fs::path& from, const fs::path& to)
{
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct Case {
    const char* Name;
    Step Prepare;
    // The change the step makes when it is taken whole.
    std::function<void(SaveState&)> Change;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.Name;
}

Step Opening(const char* packId)
{
    return [packId](PackWorld& game) -> std::function<void()> {
        auto opening = std::make_shared<PackOpening>(*game.Database, *game.Achievements, *game.Settings);
        opening->Show(game.Pack(packId));
        return [opening] { opening->PackClick(); };
    };
}

const Case CASES[] = {
    { "BuyingTwoPacks",
      [](PackWorld& game) -> std::function<void()> {
          auto purchase = std::make_shared<PackPurchase>(*game.Database, *game.Game, game.Pack("2"));
          purchase->ChangeCount(+1);
          game.Database->AttachSettingsStore();
          return [purchase] { purchase->Buy(); };
      },
      [](SaveState& s) { s.Coins -= 2000, s.PackCounts["2"] += 2; } },
    { "OpeningAnOwnedPack", Opening("2"),
      [](SaveState& s) { s.Copies += 5, s.PackCounts["2"] -= 1, s.TimesPlayed += 1, s.SpecialPacksOpened += 1; } },
    { "OpeningTheAdvertisementPack", Opening("70"),
      [](SaveState& s) { s.Copies += 3, s.AdPacksOpened += 1, s.AdPackDay = 4, s.SpecialPacksOpened += 1; } },
    { "OpeningTheFreePack", Opening("1"),
      [](SaveState& s) { s.Copies += 3, s.Coins += 2500, s.TimesPlayed += 1, s.FreePacksOpened += 1; } },
    // The first gift of a run is a pack.
    { "CollectingTheDailyGift",
      [](PackWorld& game) -> std::function<void()> {
          auto gifts = std::make_shared<DailyGifts>(*game.Settings, *game.Database, *game.Game);
          game.Database->AttachSettingsStore();
          return [gifts] { gifts->Collect(); };
      },
      [](SaveState& s) { s.PackCounts["2"] += 1, s.GiftDay = 100, s.GiftsInRun = 1; } },
    { "CollectingAnAchievementWithItsReward",
      [](PackWorld& game) -> std::function<void()> {
          auto rows = std::make_shared<AchievementRows>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [rows] { rows->Collect(rows->All().at(0)); };
      },
      [](SaveState& s) { s.AchievementsCollected += 1, s.PackCounts["2"] += 1, s.Coins += 1000; } },
    { "GrantingTheRewardPanelsRewards",
      [](PackWorld& game) -> std::function<void()> {
          auto grant = std::make_shared<RewardGrant>(*game.Database, *game.Game);
          game.Database->AttachSettingsStore();
          return [grant] { grant->Shown({ "co#1000", "pa#2:1", "pl#50:gold" }); };
      },
      [](SaveState& s) { s.Coins += 1000, s.PackCounts["2"] += 1, s.Copies += 1; } },
    { "WinningADailyMatch",
      [](PackWorld& game) -> std::function<void()> {
          auto result = std::make_shared<DailyMatchResult>(*game.Database, *game.Game, *game.Achievements);
          const std::string opponent = game.Database->MatchPreSavedSquads().at(0)->Name;
          game.Database->AttachSettingsStore();
          return [result, opponent] { result->Record(opponent, 2, 1); };
      },
      [](SaveState& s) {
          // "pa#<id>:<count>/co#<coins>"
          const std::string& reward = s.EasyReward;
          const auto colon = reward.find(':'), slash = reward.find('/');
          s.PackCounts[reward.substr(3, colon - 3)] += std::stoi(reward.substr(colon + 1, slash - colon - 1));
          s.Coins += std::stoi(reward.substr(slash + 4));
          s.DailyMatchesBeaten += 1, s.MatchesWon += 1;
      } },
    { "BuyingATransferCard",
      [](PackWorld& game) -> std::function<void()> {
          auto market = std::make_shared<TransferMarket>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [market, &game] { market->Buy(*game.Database->SelectSinglePlayer("1:bronze")); };
      },
      [](SaveState& s) { s.Coins -= 100, s.Copies += 1, s.CardsBought += 1; } },
    // The base owns card 50 twice and card 51 three times.
    { "QuickSellingOneSpareCopy",
      [](PackWorld& game) -> std::function<void()> {
          auto market = std::make_shared<TransferMarket>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [market, &game] { market->SellOne(*game.Database->SelectSinglePlayer("51:gold")); };
      },
      [](SaveState& s) { s.Coins += 2500, s.Copies -= 1, s.CardsSold += 1; } },
    { "QuickSellingEverySpareCopy",
      [](PackWorld& game) -> std::function<void()> {
          auto market = std::make_shared<TransferMarket>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [market, &game] {
              market->SellAll({ game.Database->SelectSinglePlayer("50:gold"), game.Database->SelectSinglePlayer("51:gold") });
          };
      },
      [](SaveState& s) { s.Coins += 2000 + 5000, s.Copies -= 3, s.CardsSold += 2; } },
    // The squad saved before under the name is replaced: never lost, never two of them.
    { "SavingASquadUnderANameAlreadySaved",
      [](PackWorld& game) -> std::function<void()> {
          auto store = std::make_shared<SavedSquadStore>(*game.Database, *game.Achievements);
          auto cards = BronzeCards(game, 2);
          game.Database->AttachSettingsStore();
          return [store, cards] { store->InsertSquadToSave("MAIN", "4-4-2", cards, 84, 97); };
      },
      [](SaveState& s) { s.SquadsSaved += 1, s.SavedSquads = { SquadText("MAIN", "4-4-2", BronzeKeys(2), 181) }; } },
    // The base's draft lost its first match: ending the run deletes it and pays the reward of no
    // wins, together. The run's generator is the same in every run, so is the reward drawn.
    { "EndingADraftRunWithItsReward",
      [](PackWorld& game) -> std::function<void()> {
          auto store = std::make_shared<DraftStore>(*game.Database, game.Unseeded);
          auto end = std::make_shared<DraftRunEnd>(*game.Database, *store, *game.Game, *game.Achievements, game.Unseeded);
          game.Database->AttachSettingsStore();
          return [store, end] { end->EndDraft(); };
      },
      [](SaveState& s) {
          Random unseeded(42);
          const std::string reward = DraftRewards::GetDraftRewards(0, unseeded);
          const auto colon = reward.find(':'), slash = reward.find('/');
          s.PackCounts[reward.substr(3, colon - 3)] += std::stoi(reward.substr(colon + 1, slash - colon - 1));
          s.Coins += std::stoi(reward.substr(slash + 4));
          s.SavedDraft.clear();
      } },
    // After fifteen starts a wrong answer pays the streak and starts the count again, together.
    { "PayingAMinigameStreak",
      [](PackWorld& game) -> std::function<void()> {
          auto payout = std::make_shared<MinigamePayout>(*game.Database, *game.Settings);
          game.Database->AttachSettingsStore();
          return [payout] { payout->Pay({ .Streak = 3, .Prize = 1500, .How = MinigameEnd::Ending::Wrong }, true); };
      },
      [](SaveState& s) { s.Coins += 1500, s.MinigameStarts = 0; } },
    // The packs' content has no challenges: the run's catalogue gets one, whose rewards are
    // coins, a pack and card 51; cards 50 and 51 are handed in.
    { "HandingInAChallengeWithCoinsPackAndCardRewards",
      [](PackWorld& game) -> std::function<void()> {
          game.Database->AllSbc().push_back(
              Sbc { .Id = "901", .Name = "Crash", .SubCategory = 900, .Rewards = "co#1000/pa#2:1/pl#51:gold" });
          auto handIn = std::make_shared<SbcHandIn>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [handIn, &game] {
              handIn->HandIn(SbcInfo { .Id = "901" },
                             { game.Database->SelectSinglePlayer("50:gold"), game.Database->SelectSinglePlayer("51:gold") });
          };
      },
      [](SaveState& s) {
          s.Coins += 1000, s.PackCounts["2"] += 1, s.Copies -= 1, s.ChallengesSolved += 1, s.SolvedSbc = { "901" };
      } },
    // A group whose one challenge is solved pays its reward with its solved row.
    { "CollectingAGroupsReward",
      [](PackWorld& game) -> std::function<void()> {
          auto& all = game.Database->AllSbc();
          all.push_back(Sbc { .Id = "900", .Name = "Group", .Category = 1, .Rewards = "co#2000/pa#2:2" });
          all.push_back(Sbc { .Id = "901", .Name = "Crash", .SubCategory = 900, .Completed = true });
          auto handIn = std::make_shared<SbcHandIn>(*game.Database, *game.Game, *game.Achievements);
          game.Database->AttachSettingsStore();
          return [handIn, &game] { handIn->CollectGroupReward(game.Database->AllSbc().at(game.Database->AllSbc().size() - 2)); };
      },
      [](SaveState& s) { s.Coins += 2000, s.PackCounts["2"] += 2, s.SolvedSbc = { "900" }; } },
};

class PackCrashTest : public testing::TestWithParam<Case> { };

// The game is killed at every durable write of the step in turn, each time on a fresh copy of
// the same files. Whatever the moment, the next start finds the step not taken at all or taken
// whole: never coins gone without packs, cards saved with the pack still there, a counter
// raised for nothing, a reward lost or given with the achievement still to collect.
TEST_P(PackCrashTest, AKillAtAnyWriteLeavesTheStepWholeOrUndone)
{
    const Case& c = GetParam();
    TempFolder base;
    {
        PackWorld world(base.Path());
        world.Database->InsertOrUpdateSavedStorePack(std::string("2"), 2);
        Set(*world.Settings, SettingsKeys::DATE_OF_WEEK, 4);
        Set(*world.Settings, SettingsKeys::TIMES_PLAYED, 3);
        Set(*world.Settings, SettingsKeys::DAY_OF_YEAR, 100);
        Set(*world.Settings, SettingsKeys::TIMES_PLAYED_MINIGAME, 15);
        world.Achievements->SetAchievementCounter("SquadSavedNum", 1);
        world.Database->InsertIntoPlayerSave(std::vector<Player*>(2, world.Database->SelectSinglePlayer("50:gold")));
        world.Database->InsertIntoPlayerSave(std::vector<Player*>(3, world.Database->SelectSinglePlayer("51:gold")));
        SavedSquadStore(*world.Database, *world.Achievements).InsertSquadToSave("MAIN", "3-5-2", BronzeCards(world, 1), 60, 50);
        DraftStore draft(*world.Database, world.Unseeded);
        Formation formation;
        formation.Name = "4-4-2";
        draft.InsertIntoDraftSave(formation, BronzeCards(world, 1), 60, 50);
        draft.SetDraftMatch(1, draft.SavedDraft()->Match[0], 0, 1);
    }
    const SaveState before = ReadAtStart(base.Path());
    SaveState after = before;
    c.Change(after);

    int killedInsideTheCommit = 0;
    for (int syncs = 1; syncs <= 60; ++syncs) {
        SCOPED_TRACE("killed at durable write " + std::to_string(syncs));
        TempFolder run;
        CopyFolder(base.Path(), run.Path());
        const Ending ending = RunKilledAt(run.Path(), c.Prepare, syncs);
        ASSERT_NE(ending, Ending::Failed);
        // A super-journal left behind: the kill came in the middle of the two-file commit.
        if (HasSuperJournal(run.Path()))
            ++killedInsideTheCommit;
        const SaveState state = ReadAtStart(run.Path());
        if (ending == Ending::Finished || state == after) {
            // From here on every kill finds the step taken; all the earlier ones found it undone.
            EXPECT_EQ(state, after);
            EXPECT_GT(killedInsideTheCommit, 0) << "no kill came inside the commit of both files";
            return;
        }
        EXPECT_EQ(state, before) << "the step is half taken";
    }
    ADD_FAILURE() << "the step never completed";
}

INSTANTIATE_TEST_SUITE_P(EveryProgressChange, PackCrashTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

}
}
