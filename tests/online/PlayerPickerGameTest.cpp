/*
 * Plays pack-picking games between two simulated phones that share one in-process room service,
 * and checks that both sides reach matching results. A test builds a PickGameTable, brings the
 * phones into a game with StartGame or by hand with IntoLobby and Start, then moves time on with
 * RunUntil, Stall, Wait or Play. Play asks a callback which pack a phone takes in a round; an
 * empty answer means no tap. Outcomes are read from a phone's Stage, which records what the game
 * showed, and from its Game and Online parts. The first two tests need no table and check scoring
 * and the draw of the shared cards alone.
 */
#include "PickGameTable.h"

#include "core/Log.h"
#include "online/PlayerChooserPlayers.h"
#include "online/RoundOverController.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

using Kind = PlayerPickerStage::End::Kind;

// Rows are seen from one side, and the won and lost rows swap the same two cards, so the points
// must mirror. A tie pays 1:1 and not 0:0, so five rounds hand out between 5 and 10 points in all.
TEST(RoundResultTest, TheHigherRatingWinsTheRoundAndEqualRatingsGiveBothAPoint)
{
    Player low;
    low.Rating = 70;
    Player high;
    high.Rating = 88;
    Player keeper;
    // Same rating as the other strong card, so the position is the one thing that could upset the
    // tie.
    keeper.Position = "GK";
    keeper.Rating = 88;
    struct Case {
        const Player* mine;
        const Player* theirs;
        const char* text;
        int myPoints;
        int theirPoints;
    } cases[] = {
        { &high, &low, "Won", 1, 0 },
        { &low, &high, "Lost", 0, 1 },
        { &high, &high, "Tied", 1, 1 },
        // A goalkeeper is compared by its rating like any card.
        { &keeper, &high, "Tied", 1, 1 },
        { &keeper, &low, "Won", 1, 0 },
        // A pick that never arrived loses to any card.
        { &low, nullptr, "Won", 1, 0 },
        { nullptr, &low, "Lost", 0, 1 },
    };
    for (const Case& c : cases) {
        const RoundResult result = RoundResult::Of(c.mine, c.theirs);
        // Compared as characters: EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(result.Text, c.text);
        EXPECT_EQ(result.MyPoints, c.myPoints);
        EXPECT_EQ(result.TheirPoints, c.theirPoints);
    }
}

TEST(PlayerChooserPlayersTest, TheSharedCardsAre25DifferentCardsOfTheCatalogueInARandomOrder)
{
    std::vector<Player> catalogue;
    // Sixty cards for a draw of 25 leave room for a wrong draw to show. The keys run from "0:gold"
    // to "59:gold".
    for (int i = 0; i < 60; ++i) {
        Player card;
        card.Id = std::to_string(i);
        card.ClassId = "gold";
        catalogue.push_back(card);
    }
    // Fixed seeds make both draws repeatable, so the inequality checks below cannot fail by chance
    // from run to run.
    Random first(1);
    Random second(2);
    const auto cards = GetPlayerChooserMultiplayerPlayers(catalogue, first);
    // Fatal, because the elements 0 to 2 are read further down.
    ASSERT_EQ(cards.size(), 25u);
    // A set drops repeats, so its size stays 25 only when no card was drawn twice.
    EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), 25u);
    // For "12:gold" the part from the colon on is ":gold". A key without a colon makes substr
    // throw, which fails the test too.
    for (const std::string& key : cards)
        EXPECT_EQ(key.substr(key.find(':')), ":gold");
    EXPECT_NE(cards, GetPlayerChooserMultiplayerPlayers(catalogue, second));
    // Not the catalogue's own order.
    EXPECT_NE(cards.front() + cards[1] + cards[2], "0:gold1:gold2:gold");
}

// The first phone's plan for each round against the second.
enum class Plan { Win, Lose, Tie };

TEST(PlayerPickerGameTest, BothPhonesAgreeOnTheScoreAndTheEnd)
{
    struct Case {
        const char* name;
        std::vector<Plan> plan;
        // The score from the first phone's side, with a tie adding a point to both. Win, lose,
        // win, tie, win counts 1:0, 1:1, 2:1, 3:2, 4:2.
        const char* firstScore;
        // A reward's text carries the score from the winner's own side, so five losses for the
        // first phone give the second "playerPicker:5:0". A tie is a warning on both phones.
        PlayerPickerStage::End firstEnd;
        PlayerPickerStage::End secondEnd;
    } cases[] = {
        { "three wins, a loss and a tie",
          { Plan::Win, Plan::Lose, Plan::Win, Plan::Tie, Plan::Win },
          "4:2",
          { Kind::Reward, "playerPicker:4:2" },
          { Kind::Warning, "You lost with score: 2:4\nBetter luck next time!" } },
        { "five ties",
          { Plan::Tie, Plan::Tie, Plan::Tie, Plan::Tie, Plan::Tie },
          "5:5",
          { Kind::Warning, "Game tied with score: 5:5\nBetter luck next time!" },
          { Kind::Warning, "Game tied with score: 5:5\nBetter luck next time!" } },
        { "two wins, two losses and a tie",
          { Plan::Lose, Plan::Win, Plan::Tie, Plan::Win, Plan::Lose },
          "3:3",
          { Kind::Warning, "Game tied with score: 3:3\nBetter luck next time!" },
          { Kind::Warning, "Game tied with score: 3:3\nBetter luck next time!" } },
        { "five losses",
          { Plan::Lose, Plan::Lose, Plan::Lose, Plan::Lose, Plan::Lose },
          "0:5",
          { Kind::Warning, "You lost with score: 0:5\nBetter luck next time!" },
          { Kind::Reward, "playerPicker:5:0" } },
    };
    for (const Case& c : cases) {
        PickGameTable table;
        table.StartGame();
        EXPECT_EQ(table.First().Stage.MyName, "ana") << c.name;
        EXPECT_EQ(table.First().Stage.TheirName, "ben") << c.name;
        EXPECT_EQ(table.Second().Stage.TheirName, "ana") << c.name;
        // The first entry stands there before any result. Together with one entry for each of five
        // results it makes the six counted below.
        EXPECT_EQ(table.Second().Stage.Scores.front(), "vs") << c.name;
        table.Play([&](const PickPhone& phone, int round) -> std::optional<int> {
            // Rounds count from 1 and the plan from 0; at() throws if a round outside 1 to 5 is
            // ever asked for.
            const Plan plan = c.plan.at(static_cast<std::size_t>(round - 1));
            const bool first = &phone == &table.First();
            // Both phones have the same cards under the same packs, so the same pack number on
            // both gives a tie.
            if (plan == Plan::Tie)
                return 2;
            // The comparison flips the plan for the second phone. For Win the first phone asks
            // with true and the second with false; for Lose it is false and true. The two
            // therefore ask for opposite packs.
            return phone.Stage.PackOf((plan == Plan::Win) == first);
        });
        // Fatal, because the optional ends are dereferenced below.
        ASSERT_TRUE(table.First().Stage.Ended && table.Second().Stage.Ended) << c.name;
        EXPECT_EQ(table.First().Game.ScoreText(), c.firstScore) << c.name;
        EXPECT_EQ(table.First().Stage.Ended->What, c.firstEnd.What) << c.name;
        EXPECT_EQ(table.First().Stage.Ended->Text, c.firstEnd.Text) << c.name;
        EXPECT_EQ(table.Second().Stage.Ended->What, c.secondEnd.What) << c.name;
        EXPECT_EQ(table.Second().Stage.Ended->Text, c.secondEnd.Text) << c.name;
        // The score counted up result by result; the round texts led to the end.
        EXPECT_EQ(table.First().Stage.Scores.size(), 6u) << c.name;
        EXPECT_EQ(table.First().Stage.RoundTexts,
                  (std::vector<std::string> { "Round: 1", "Round: 2", "Round: 3", "Round: 4", "Round: 5", "Game over" }))
            << c.name;
        // Both left the room and the lobby.
        for (auto* phone : { &table.First(), &table.Second() }) {
            EXPECT_FALSE(phone->Online.Rooms.InRoom()) << c.name;
            EXPECT_FALSE(phone->Online.Networking.InLobby()) << c.name;
        }
        // The hub erases a room when its last player leaves, so an empty list confirms that nobody
        // is still in it.
        EXPECT_TRUE(table.Hub.Rooms().empty()) << c.name;
    }
}

TEST(PlayerPickerGameTest, APlayerWhoNeverTapsGetsARandomPackEveryRoundAndTheGameEnds)
{
    PickGameTable table;
    table.StartGame();
    table.Play([](const PickPhone& phone, int) -> std::optional<int> {
        // The phone is known by its user name here: ana never taps, ben takes pack 0 in each
        // round.
        if (phone.Online.Services.User == "ana")
            return std::nullopt;
        return 0;
    });
    ASSERT_TRUE(table.First().Stage.Ended && table.Second().Stage.Ended);
    for (auto* phone : { &table.First(), &table.Second() }) {
        EXPECT_EQ(phone->Stage.Picked.size(), 5u);
        // No slot may keep the placeholder, not even on the phone that never tapped: the game has
        // to fill it when the time runs out.
        for (const std::string& pick : phone->Game.MyPicks())
            EXPECT_NE(pick, PlayerPickerNetworking::NOT_PICKED);
    }
    // What one phone won the other lost, or both tied.
    const auto& first = *table.First().Stage.Ended;
    const auto& second = *table.Second().Stage.Ended;
    // The random packs leave the winner open, so the test checks only that the two ends fit each
    // other.
    const bool tied = first.Text.starts_with(PlayerPickerGame::TIED_TEXT);
    EXPECT_EQ(tied, second.Text.starts_with(PlayerPickerGame::TIED_TEXT));
    if (!tied) {
        // With no tie, one side must get the reward and the other the warning; two equal kinds
        // would mean the phones counted differently.
        EXPECT_NE(first.What, second.What);
    }
    // The timer ran to full in 6 s of the frame loop's clock.
    EXPECT_FLOAT_EQ(table.First().Stage.TimerFill, 1.0f);
}

TEST(PlayerPickerGameTest, APhoneFallingBehindTheMasterStillPlaysEveryRound)
{
    // The second phone stalls in the first round's pause, in the second round's pick, and
    // after the master has left, longer each time than the pause between rounds.
    for (const bool masterLeaves : { false, true }) {
        PickGameTable table;
        table.StartGame();
        PickPhone& late = table.Second();
        // The stall has to begin inside the pause, so the test first runs until the late phone
        // itself is there.
        ASSERT_TRUE(table.RunUntil([&] { return late.Game.CurrentPhase() == PlayerPickerGame::Phase::Pause; }));
        table.Stall(late, 2.5);
        ASSERT_TRUE(table.RunUntil([&] { return late.Game.Round() == 2 && late.Stage.PicksOpen; }));
        table.Stall(late, 3.0);
        if (masterLeaves) {
            // The master is out of the room at once, but the news waits in the late phone's inbox
            // until it polls. The stall that follows keeps it behind for longer.
            table.First().Game.Stop();
            table.Stall(late, 3.0);
        }
        table.Play([](const PickPhone&, int) -> std::optional<int> { return 1; });
        ASSERT_TRUE(late.Stage.Ended) << masterLeaves;
        // Five picks shown means no round was skipped to catch up, even with the master gone.
        EXPECT_EQ(late.Stage.Picked.size(), 5u) << masterLeaves;
        if (masterLeaves) {
            EXPECT_EQ(late.Stage.Ended->Text, "playerPicker:disconnect");
        } else {
            // A pick the late phone made after the master's end counts as none on both.
            ASSERT_TRUE(table.First().Stage.Ended);
            const std::string& score = table.First().Game.ScoreText();
            // Swaps the two halves of the first phone's score: "4:2" becomes "2" + ":" + "4",
            // which is what the late phone must show.
            EXPECT_EQ(late.Game.ScoreText(), score.substr(score.find(':') + 1) + ":" + score.substr(0, score.find(':')));
        }
    }
}

TEST(PlayerPickerGameTest, EachPhonePicksAtMostOnePackARound)
{
    PickGameTable table;
    table.StartGame();
    ASSERT_TRUE(table.RunUntil([&] { return table.First().Stage.PicksOpen; }));
    PlayerPickerGame& game = table.First().Game;
    game.Pick(1);
    // A copy, not a reference, so that a later tap overwriting the slot would be noticed.
    const std::string picked = game.MyPicks()[0];
    // Further taps in the same round must neither replace the pick nor spill into the slot of
    // round 2, which is checked below.
    game.Pick(3);
    game.Pick(7);
    EXPECT_EQ(game.PicksMade(), 1);
    EXPECT_EQ(game.MyPicks()[0], picked);
    EXPECT_EQ(game.MyPicks()[1], PlayerPickerNetworking::NOT_PICKED);
    EXPECT_EQ(picked, table.First().Stage.Cards[1]->GetSaveId());
    // The pick is published whole as the phone's property.
    const auto property = table.Second().Online.Rooms.PlayerProperty(table.First().Online.Rooms.Id(),
                                                                     PlayerPickerNetworking::CHOOSEN_PLAYERS);
    // The property is written straight into the shared room, so the second phone can read it
    // without polling first. The check is fatal because the value is dereferenced next.
    ASSERT_TRUE(property);
    EXPECT_EQ(*property, nlohmann::json({ picked, "x", "x", "x", "x" }));
    // Both phones see the same cards under the packs.
    EXPECT_EQ(table.First().Stage.Cards, table.Second().Stage.Cards);
}

TEST(PlayerPickerGameTest, APlayerWhoseOpponentLeavesWinsByDisconnect)
{
    // The second phone leaves, then the first (the room's creator and master) leaves.
    for (const bool masterLeaves : { false, true }) {
        PickGameTable table;
        table.StartGame();
        PickPhone& leaving = masterLeaves ? table.First() : table.Second();
        PickPhone& staying = masterLeaves ? table.Second() : table.First();
        // Stops in the middle of the game, with two rounds behind and a pick open, so the stayer
        // has to carry on alone from there.
        ASSERT_TRUE(table.RunUntil([&] { return staying.Game.Round() == 3 && staying.Stage.PicksOpen; }));
        leaving.Game.Stop();
        // Leaving takes effect in the hub at once, before any phone polls.
        EXPECT_FALSE(leaving.Online.Rooms.InRoom());
        table.Play([](const PickPhone&, int) -> std::optional<int> { return 4; });
        ASSERT_TRUE(staying.Stage.Ended) << masterLeaves;
        EXPECT_EQ(staying.Stage.Ended->What, Kind::Reward);
        EXPECT_EQ(staying.Stage.Ended->Text, "playerPicker:disconnect");
        EXPECT_FALSE(staying.Online.Rooms.InRoom());
    }
}

TEST(PlayerPickerGameTest, ALostConnectionTakesThePlayerBackInsteadOfWaitingForever)
{
    PickGameTable table;
    table.StartGame();
    ASSERT_TRUE(table.RunUntil([&] { return table.Second().Game.Round() == 2; }));
    // The hub never raises this event itself, so the test fires it on the phone directly, past the
    // inbox.
    table.Second().Online.Rooms.Disconnected.Fire("the network is gone");
    EXPECT_EQ(table.Second().Stage.WentBack, 1);
    EXPECT_EQ(table.Second().Game.CurrentPhase(), PlayerPickerGame::Phase::Over);
    // A lost connection shows neither reward nor warning; the player is just taken back, once.
    EXPECT_FALSE(table.Second().Stage.Ended);
}

TEST(PlayerPickerGameTest, AnOpponentsPickStillMissingAtTheEndCountsAsNoCard)
{
    PickGameTable table;
    table.StartGame();
    // Both take the same pack each round, so every round but a missing one is tied.
    table.RunUntil([&] {
        // This runs again at each check while the picks are open. That does no harm, as a second
        // Pick in the same round is ignored.
        for (auto* phone : { &table.First(), &table.Second() })
            if (phone->Stage.PicksOpen)
                phone->Game.Pick(0);
        // Stops as soon as the fifth pick is made, so that the slot can still be changed before
        // the first phone counts it.
        return table.Second().Game.PicksMade() == 5;
    });
    // The second phone's last pick never reaches the first.
    auto& properties = table.Hub.RoomOf(table.First().Online.Rooms)->Properties[table.Second().Online.Rooms.Id()];
    properties[PlayerPickerNetworking::CHOOSEN_PLAYERS][4] = PlayerPickerNetworking::NOT_PICKED;
    ASSERT_TRUE(table.RunUntil([&] { return table.First().Stage.Ended.has_value(); }));
    EXPECT_EQ(table.First().Stage.ResultTheirs[4], nullptr);
    // Four ties make 4:4, then the first phone's card beats a missing one: 5:4.
    EXPECT_EQ(table.First().Stage.Ended->Text, "playerPicker:5:4");
}

TEST(PlayerPickerGameTest, SharedCardsThatNameNoCardAreRefused)
{
    const std::vector<std::string> good = [] {
        std::vector<std::string> keys;
        for (const Player& card : PickGameTable::Cards())
            keys.push_back(card.GetSaveId());
        return keys;
    }();
    auto unknown = good;
    // Shaped like a real key, but no card has this id. Each of the lists below departs from the
    // good one in a single way.
    unknown[7] = "999:gold";
    auto malformed = good;
    malformed[3] = "no key";
    const std::vector<std::string> short_(good.begin(), good.begin() + 24);
    struct Case {
        const char* name;
        // The outer array is the call's argument list, and the card list is its first argument.
        nlohmann::json arguments;
    } cases[] = {
        { "an unknown card", nlohmann::json::array({ unknown }) },
        { "a text that is no key", nlohmann::json::array({ malformed }) },
        { "24 cards", nlohmann::json::array({ short_ }) },
        { "no list", nlohmann::json::array({ "x" }) },
        { "numbers", nlohmann::json::array({ std::vector<int>(25, 1) }) },
    };
    for (const Case& c : cases) {
        PickGameTable table;
        PickPhone& phone = table.First();
        // The second phone stays out, so the first waits alone in its room and the phase cannot
        // move on by itself.
        phone.Online.IntoLobby();
        phone.Game.Start();
        table.Wait(0.1);
        LogCapture log;
        // Fired on the phone directly, as if the phone with id 2 had made the call. A refusal must
        // leave the phase unchanged and write a log line.
        phone.Online.Rooms.CallReceived.Fire({ PlayerPickerNetworking::ALL_PLAYERS_CONNECTED, c.arguments, 2 });
        EXPECT_EQ(phone.Game.CurrentPhase(), PlayerPickerGame::Phase::Connecting) << c.name;
        EXPECT_TRUE(log.Contains("AllPlayersConnectedRPC refused")) << c.name;
    }
}

TEST(PlayerPickerGameTest, OnlyTheWaitingCreatorMayGoBack)
{
    PickGameTable table;
    for (auto& phone : table.Phones)
        phone->Online.IntoLobby();
    PickPhone& first = table.First();
    first.Game.Start();
    // The button is still locked right after Start, and calling Back anyway has to do nothing.
    EXPECT_FALSE(first.Stage.BackTappable);
    first.Game.Back();
    EXPECT_EQ(first.Stage.WentBack, 0);
    ASSERT_TRUE(table.RunUntil([&] { return first.Stage.BackTappable; }));

    // The joiner waits without a way back until the game starts, then nobody can leave.
    PickPhone& second = table.Second();
    // The joiner finds the creator's open room, which starts the game and hides the first phone's
    // way back.
    second.Game.Start();
    table.Wait(0.1);
    EXPECT_FALSE(second.Stage.BackTappable);
    ASSERT_TRUE(table.RunUntil([&] { return first.Stage.BackHidden; }));
    first.Game.Back();
    EXPECT_EQ(first.Stage.WentBack, 0);

    // A creator still alone leaves the room and the lobby.
    PickGameTable alone;
    // A new table, because the first one is already in a running game.
    alone.First().Online.IntoLobby();
    alone.First().Game.Start();
    ASSERT_TRUE(alone.RunUntil([&] { return alone.First().Stage.BackTappable; }));
    alone.First().Game.Back();
    EXPECT_EQ(alone.First().Stage.WentBack, 1);
    EXPECT_FALSE(alone.First().Online.Rooms.InRoom());
    EXPECT_FALSE(alone.First().Online.Networking.InLobby());
    EXPECT_TRUE(alone.Hub.Rooms().empty());
}

}
}
