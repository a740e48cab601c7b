// The game's own challenges against what a new club can own: a fresh club spends its
// starting coins on Starter packs and opens the free pack thirty times, all through the
// game's own pack logic over the game's package; then, category by category, a search looks
// for a challenge that the club's spare cards meet, and the squad it finds is handed in.
#include "ChallengeSolver.h"
#include "app/GameWorld.h"
#include "packs/PackOpening.h"
#include "packs/PackPurchase.h"
#include "sbc/SbcCatalogue.h"
#include "sbc/SbcHandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <iostream>

namespace korvel {
namespace {

constexpr const char* STARTER_PACK = "2";
constexpr const char* FREE_PACK = "1";
constexpr int FREE_OPENINGS = 30;
constexpr int CATEGORIES = 4;

// Opens `pack` as the player does: drawn when shown, saved with the tap.
void Open(GameWorld& world, StorePack& pack)
{
    PackOpening opening(world.Database(), world.Achievements(), world.Settings());
    opening.Show(pack);
    ASSERT_TRUE(opening.PackClick());
}

GameWorldOptions Club(const std::filesystem::path& folder, int seed)
{
    return GameWorldOptions { .PersistentFolder = folder,
                              .PackageFolder = KORVEL_PACKAGE_DIR,
                              .RandomSeed = static_cast<std::uint64_t>(seed),
                              .GameServices = GameWorldOptions::GameServicesChoice::None,
                              .ScreenSet = GameWorldOptions::Screens::None };
}

// The packs of a new club: as many Starter packs as its starting coins buy, each opened,
// and thirty openings of the free pack.
void OpenAFewPacks(const std::filesystem::path& folder, int seed)
{
    GameWorld world(Club(folder, seed));
    ASSERT_TRUE(world.RunUntilLoaded()) << world.Database().LoadError();
    DatabaseManager& database = world.Database();
    StorePack& starter = *database.SelectStorePack(STARTER_PACK);
    PackPurchase purchase(database, world.Game(), starter);
    while (purchase.ChangeCount(+1)) { }
    ASSERT_TRUE(purchase.Buy());
    const int bought = starter.Count;
    ASSERT_EQ(bought, GameManager::STARTING_COINS / starter.Cost);
    for (int i = 0; i < bought; ++i)
        Open(world, starter);
    for (int i = 0; i < FREE_OPENINGS; ++i)
        Open(world, *database.SelectStorePack(FREE_PACK));
}

// The first challenge of the category, in list order, that the club's spare cards meet,
// handed in; its Id and name, empty when there is none.
std::string SolveOneOf(GameWorld& world, int category, std::uint64_t seed)
{
    DatabaseManager& database = world.Database();
    SbcCatalogue catalogue(database);
    SbcHandIn handIn(database, world.Game(), world.Achievements());
    ChallengeSolver solver(database, seed);
    for (const Sbc* group : catalogue.GroupsOf(category))
        for (const Sbc* challenge : catalogue.ChallengesOf(group->Id)) {
            const SbcInfo* info = catalogue.GetSbcInfo(challenge->Id);
            EXPECT_NE(info, nullptr) << challenge->Id;
            const auto squad = info ? solver.Solve(*info) : std::nullopt;
            if (!squad)
                continue;
            const auto cards = ChallengeSolver::Cards(*squad);
            std::vector<int> copies;
            for (const Player* card : cards)
                copies.push_back(card->SavedCount);
            EXPECT_NE(handIn.HandIn(*info, cards), nullptr);
            for (std::size_t i = 0; i < cards.size(); ++i)
                EXPECT_EQ(cards[i]->SavedCount, copies[i] - 1) << cards[i]->GetSaveId();
            EXPECT_EQ(challenge->Completed, challenge->NoSaving != 1);
            return challenge->Id + " " + challenge->Name + " with " + std::to_string(cards.size()) + " of "
                + std::to_string(solver.Spares().size()) + " spare cards";
        }
    return {};
}

class SbcContentTest : public testing::TestWithParam<int> { };

// Each category on its own copy of the club, so that one hand-in does not use up the cards
// another category would need.
TEST_P(SbcContentTest, ANewClubCanSolveAChallengeOfEveryCategoryWithAFewPacks)
{
    TempFolder opened;
    OpenAFewPacks(opened.Path(), GetParam());
    for (int category = 1; category <= CATEGORIES; ++category) {
        SCOPED_TRACE("category " + std::to_string(category));
        TempFolder club;
        std::filesystem::copy(opened.Path(), club.Path(), std::filesystem::copy_options::recursive);
        GameWorld world(Club(club.Path(), GetParam()));
        ASSERT_TRUE(world.RunUntilLoaded()) << world.Database().LoadError();
        const std::string solved = SolveOneOf(world, category, static_cast<std::uint64_t>(GetParam()));
        EXPECT_FALSE(solved.empty()) << "the club's spare cards meet no challenge of the category";
        std::cout << "club " << GetParam() << ", category " << category << ": " << solved << "\n";
    }
}

// Five clubs, five different runs of the packs.
INSTANTIATE_TEST_SUITE_P(Clubs, SbcContentTest, testing::Range(1, 6));

}
}
