// The road of one squad through the game program itself, driven by
// tests/scripts/squad_road.txt, for a club prepared through the game's own database layer; the
// save is read with the sqlcipher tool at each check of the script and at its end.
#include "app/GameWorld.h"
#include "core/SlotText.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "support/ScriptedRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The club the script plays with: one card for each slot of the first formation, all of the
// league with the most cards where it has one, each of another footballer; the best of each
// position first, as the player picker offers them.
struct Club {
    Lines Keys;
    Lines Names;
};

Club PrepareClub(const fs::path& persistent)
{
    GameWorld world(GameWorldOptions { .PersistentFolder = persistent,
                                       .PackageFolder = fs::path(KORVEL_PACKAGE_DIR),
                                       .GameServices = GameWorldOptions::GameServicesChoice::None,
                                       .ScreenSet = GameWorldOptions::Screens::None });
    if (!world.RunUntilLoaded())
        throw std::runtime_error("the database stage failed: " + world.Database().LoadError());
    DatabaseManager& database = world.Database();
    // The squads screen is what the script looks at: no naming of the club first.
    Set(world.Settings(), SettingsKeys::FIRST_START_GAME, true);

    std::map<std::string, int> perLeague;
    for (const Player& card : database.AllPlayers())
        ++perLeague[card.League];
    const std::string league = std::max_element(perLeague.begin(), perLeague.end(), [](const auto& a, const auto& b) {
                                   return a.second < b.second;
                               })->first;

    Club club;
    std::vector<Player*> chosen;
    auto better = [](const Player* a, const Player* b) {
        return !b || a->Classworth > b->Classworth || (a->Classworth == b->Classworth && a->Rating > b->Rating);
    };
    for (const std::string& slot : database.SquadFormations().front().Player) {
        const std::string position = ParseSlotText(slot).Position;
        Player* best = nullptr;
        for (const bool inLeague : { true, false }) {
            for (Player& card : database.AllPlayers()) {
                const bool taken = std::any_of(chosen.begin(), chosen.end(),
                                               [&](const Player* c) { return c->Name == card.Name && c->Nation == card.Nation; });
                if (card.Position == position && !taken && (!inLeague || card.League == league) && better(&card, best))
                    best = &card;
            }
            if (best)
                break;
        }
        if (!best)
            throw std::runtime_error("the game content has no card for a " + position + " slot");
        chosen.push_back(best);
        club.Keys.push_back(best->GetSaveId());
        club.Names.push_back(best->Name);
    }
    database.InsertIntoPlayerSave(chosen);
    return club;
}

class SquadRoadTest : public ScriptedRoad {
protected:
    Lines SavedSquads() const
    {
        return Query(DatabaseManager::SAVED_DB,
                     "SELECT Id, Name, Formation, Player0, Player1, Player2, Player3, Player4, "
                     "Player5, Player6, Player7, Player8, Player9, Player10, Overall, Identifier "
                     "FROM savedSquads;");
    }

    int SquadsSaved() const
    {
        const std::string saved = Setting("SquadSavedNum");
        return saved == "none" ? 0 : std::stoi(saved);
    }

    std::string Row(const std::string& formation, const std::string& overall) const
    {
        std::string row = "MAIN|MAIN|" + formation;
        for (const std::string& key : _club.Keys)
            row += "|" + key;
        return row + "|" + overall + "|Squads";
    }

    // The overall the top menu shows: rating plus chemistry.
    std::string ShownOverall() const
    {
        const auto rating = Printed("TopMenu/MiddleButton/RatingValue");
        const auto chemistry = Printed("TopMenu/MiddleButton/ChemistryValue");
        if (!rating || !chemistry)
            return "none";
        return std::to_string(std::stoi(*rating) + std::stoi(*chemistry));
    }

    Club _club;
};

TEST_P(SquadRoadTest, ASquadIsBuiltSavedTwiceUnderOneNameLoadedAndDeleted)
{
    _club = PrepareClub(Data());
    ContentServerProcess server({ "--root", GamePackage().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    StartGame(server);

    std::string overall;
    Play("squad_road.txt", [&](const std::string& check) {
        if (check == "saved once") {
            ASSERT_NE(ShownOverall(), "none") << Joined();
            EXPECT_EQ(SavedSquads(), Lines { Row("4-4-2", ShownOverall()) });
            EXPECT_EQ(SquadsSaved(), 1);
        } else if (check == "saved twice") {
            overall = ShownOverall();
            ASSERT_NE(overall, "none") << Joined();
            // The same name, typed as "Main" and offered as "MAIN": one row, the last one.
            EXPECT_EQ(SavedSquads(), Lines { Row("4-3-3", overall) });
            EXPECT_EQ(SquadsSaved(), 2);
        } else if (check == "deleted") {
            EXPECT_EQ(SavedSquads(), Lines {});
            EXPECT_EQ(SquadsSaved(), 2);
        } else {
            ADD_FAILURE() << "unknown check " << check;
        }
    });
    ASSERT_FALSE(HasFatalFailure());

    // The loaded squad is the one saved: its cards in their slots, its rating and chemistry.
    for (std::size_t slot = 0; slot < _club.Names.size(); ++slot)
        EXPECT_EQ(Printed("SquadsView/_squadCreateController/slot" + std::to_string(slot) + "/player/name"), _club.Names[slot])
            << "slot " << slot;
    EXPECT_EQ(ShownOverall(), overall);
    EXPECT_TRUE(Said("<color=yellow>MAIN</color>?\"")) << "the panel asks about MAIN on its second line:\n" << Joined();
    for (const char* shot :
         { "01_empty_pitch.png", "03_full_squad.png", "04_selected_card.png", "06_new_formation.png", "09_loaded_squad.png" })
        EXPECT_GT(fs::file_size(Shots() / shot), 10000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SquadRoadTest, testing::Values("540x960", "1080x2340"), PhoneSizeName);

}
}
