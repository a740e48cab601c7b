/*
 * Checks how a draft is stored, replaced, updated with results and deleted. The tests write
 * through the world's Store and then call Restart, so that what they read next has come from the
 * player's files and not from memory. The row count is taken from the table itself, which tells a
 * replaced draft from one added beside it.
 */
#include "data/DatabaseManager.h"
#include "draft/DraftProgress.h"
#include "draft/DraftWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvel {
namespace {

// Asks the saved database by SQL and not the loaded objects, so a leftover row shows even if the
// game would ignore it.
int DraftRows(DatabaseManager& database)
{
    auto count = database.SavedConnection().Prepare("SELECT COUNT(*) FROM savedDraft");
    return count.Step() ? count.ColumnInt(0) : 0;
}

TEST(DraftStore, AFinishedDraftIsOneRowWithFourOpponentsByBand)
{
    DraftWorld world;
    auto cards = world.TwentyThreeCards();
    // Card 20 is place 20 - 11 = 9 on the bench. The gap must come back as an empty id there,
    // without the later cards moving up.
    cards[20] = nullptr;
    world.Store->InsertIntoDraftSave(world.Database().SquadFormations().back(), cards, 81, 97);
    // The ids are copied as text before Restart, which destroys the world the card pointers came
    // from.
    std::vector<std::string> keys;
    for (const Player* card : cards)
        keys.push_back(card ? card->GetSaveId() : "");
    world.Restart();

    const Draft* draft = world.Store->SavedDraft();
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->Name, "DRAFT");
    EXPECT_EQ(draft->Formation, "4-1-2-1-2");
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(draft->Player[i], keys[i]);
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(draft->Bench[i], keys[11 + i]) << "bench " << i;
    // The opponents are drawn, so their band is checked and not their names: match 1 from band 1,
    // up to match 4 from band 4.
    for (int match = 1; match <= 4; ++match)
        EXPECT_EQ(DraftBandOf(draft->Match[static_cast<std::size_t>(match - 1)]), match) << draft->Match[match - 1];
    EXPECT_EQ(draft->Rating, 81);
    EXPECT_EQ(draft->Chemistry, 97);
    // The overall is the sum of the two figures, 81 + 97 = 178.
    EXPECT_EQ(draft->Overall, 178);
    // The first eleven only, in slot order.
    ASSERT_EQ(draft->Players.size(), 11u);
    const auto firstEleven = world.Store->GetFirstTeamPlayers(*draft);
    ASSERT_EQ(firstEleven.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(draft->Players[i], firstEleven[i]);
        EXPECT_EQ(firstEleven[i]->GetSaveId(), keys[i]);
    }
}

TEST(DraftStore, ASecondDraftReplacesTheFirst)
{
    DraftWorld world;
    world.SaveDraftWith({ "", "", "", "" });
    auto cards = world.TwentyThreeCards();
    // Reversed, the list begins with another card than before, so Player[0] shows whether the new
    // draft really took the old one's place.
    std::reverse(cards.begin(), cards.end());
    // Many drafts: each one row, each with opponents drawn anew by band.
    std::set<std::string> firstOpponents;
    for (int draft = 0; draft < 20; ++draft) {
        world.Store->InsertIntoDraftSave(world.Database().SquadFormations().front(), cards, 70, 60);
        EXPECT_EQ(DraftRows(world.Database()), 1);
        const Draft& saved = *world.Store->SavedDraft();
        EXPECT_EQ(saved.Player[0], cards[0]->GetSaveId());
        for (int match = 1; match <= 4; ++match)
            EXPECT_EQ(DraftBandOf(saved.Match[static_cast<std::size_t>(match - 1)]), match);
        firstOpponents.insert(saved.Match[0]);
    }
    // Twenty draws must have brought up both opponents of the first band. The world's fixed seed
    // keeps this from changing between runs.
    EXPECT_EQ(firstOpponents, (std::set<std::string> { "Low One", "Low Two" }));
    world.Restart();
    EXPECT_EQ(world.Database().SavedDraft().size(), 1u);
}

// A finished draft lives through restarts between its matches, each result in its entry.
TEST(DraftStore, MatchResultsSurviveARestartAndTheRunGoesOnWithTheNextMatch)
{
    DraftWorld world;
    world.SaveDraftWith({ "", "", "", "" });
    // A copy of the bare names, which stays as it is while the stored entries gain their scores.
    const auto opponents = DraftStore::GetMatches(*world.Store->SavedDraft());
    world.Store->SetDraftMatch(1, opponents[0], 3, 1);
    world.Restart();
    // Read from the restarted store: the 3:1 win counts as one win and moves the run on to match
    // 2.
    DraftProgress progress = DraftProgress::Read(DraftStore::GetMatches(*world.Store->SavedDraft()));
    EXPECT_EQ(world.Store->SavedDraft()->Match[0], opponents[0] + "/3:1");
    EXPECT_EQ(progress.Wins, 1);
    EXPECT_EQ(progress.NextMatch, 2);
    EXPECT_EQ(progress.NextOpponent, opponents[1]);

    world.Store->SetDraftMatch(2, opponents[1], 5, 4);
    // Numbers outside the four matches record nothing.
    world.Store->SetDraftMatch(0, opponents[0], 9, 0);
    world.Store->SetDraftMatch(5, opponents[0], 9, 0);
    world.Restart();
    // Results for matches 1 and 2 stand beside each other, and the last two entries are still
    // names alone.
    EXPECT_EQ(DraftStore::GetMatches(*world.Store->SavedDraft()),
              (std::array<std::string, 4> { opponents[0] + "/3:1", opponents[1] + "/5:4", opponents[2], opponents[3] }));
    EXPECT_EQ(DraftRows(world.Database()), 1);

    world.Store->DeleteDraft();
    EXPECT_EQ(world.Store->SavedDraft(), nullptr);
    // With no draft there is nothing to record a match in.
    world.Store->SetDraftMatch(1, opponents[0], 1, 0);
    // Recording a result must not bring a row into being once the draft is deleted.
    EXPECT_EQ(DraftRows(world.Database()), 0);
}

}
}
