// The road of two challenges, a group's reward and a repeatable through the game program
// itself, driven by tests/scripts/sbc_road.txt, for a club prepared through the game's own
// database layer; the save is read with the sqlcipher tool at each check of the script.
#include "app/GameWorld.h"
#include "core/SlotText.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "sbc/SbcHandIn.h"
#include "support/ScriptedRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The spare cards the script hands in: a bronze card for the 4-4-2's slot 0, a silver one for
// its slot 2 and a gold one for its slot 3, two copies each, of three footballers.
struct Club {
    std::string Bronze;
    std::string Silver;
    std::string Gold;
};

Club PrepareClub(const fs::path& persistent)
{
    GameWorld world(GameWorldOptions { .PersistentFolder = persistent,
                                       .PackageFolder = KORVEL_PACKAGE_DIR,
                                       .GameServices = GameWorldOptions::GameServicesChoice::None,
                                       .ScreenSet = GameWorldOptions::Screens::None });
    if (!world.RunUntilLoaded())
        throw std::runtime_error("the database stage failed: " + world.Database().LoadError());
    DatabaseManager& database = world.Database();
    Set(world.Settings(), SettingsKeys::FIRST_START_GAME, true);
    const Formation* formation = database.GetFormation("4-4-2");
    if (!formation || formation->Name != "4-4-2")
        throw std::runtime_error("the game content has no 4-4-2");

    std::vector<Player*> chosen;
    auto pick = [&](const char* quality, int slot) {
        const std::string position = ParseSlotText(formation->Player[static_cast<std::size_t>(slot)]).Position;
        for (Player& card : database.AllPlayers()) {
            const bool taken = std::any_of(chosen.begin(), chosen.end(),
                                           [&](const Player* c) { return c->Name == card.Name && c->Nation == card.Nation; });
            if (card.ClassId == quality && card.Position == position && !taken) {
                chosen.push_back(&card);
                return card.GetSaveId();
            }
        }
        throw std::runtime_error(std::string("the game content has no ") + quality + " " + position);
    };
    Club club { pick("bronze", 0), pick("silver", 2), pick("gold", 3) };
    // Each position of the three differs, so each slot's picker offers one card.
    std::vector<Player*> twice;
    for (Player* card : chosen)
        twice.insert(twice.end(), 2, card);
    database.InsertIntoPlayerSave(twice);
    return club;
}

class SbcRoadTest : public ScriptedRoad {
protected:
    std::string Copies(const std::string& cardKey) const
    {
        const auto colon = cardKey.find(':');
        const Lines rows = Query(DatabaseManager::SAVED_DB,
                                 "SELECT Count FROM savedPlayers WHERE Id = '" + cardKey.substr(0, colon) + "' AND ClassId = '"
                                     + cardKey.substr(colon + 1) + "';");
        return rows.empty() ? "none" : rows.front();
    }
    Lines Solved() const { return Query(DatabaseManager::SAVED_DB, "SELECT Id FROM savedSbc;"); }
    Lines Packs() const { return Query(DatabaseManager::SAVED_DB, "SELECT Id, Count FROM savedStorePacks ORDER BY Id;"); }
};

TEST_P(SbcRoadTest, TwoChallengesTheirGroupsRewardAndARepeatableAreHandedInAsTheSaveRecordsThem)
{
    const Club club = PrepareClub(Data());
    ContentServerProcess server({ "--root", GamePackage().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    StartGame(server);
    Play("sbc_road.txt", [&](const std::string& check) {
        if (check == "bronze upgrade") {
            EXPECT_TRUE(Said("<color=#ffff00ff>Bronze Upgrade</color>")) << Joined();
            EXPECT_TRUE(Said("view SbcSelectionView")) << Joined();
            EXPECT_EQ(Copies(club.Bronze), "1");
            EXPECT_EQ(Copies(club.Silver), "2");
            EXPECT_EQ(Solved(), Lines { "331" });
            EXPECT_EQ(Packs(), Lines { "2|1" });
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "1");
        } else if (check == "group collected") {
            EXPECT_TRUE(Said("<color=#ffff00ff>Upgrades</color>")) << Joined();
            EXPECT_EQ(Copies(club.Silver), "1");
            EXPECT_EQ(Solved(), (Lines { "331", "332", "330" }));
            EXPECT_EQ(Packs(), (Lines { "2|1", "3|1", "4|1" }));
            // The group's reward counts no challenge.
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "2");
            EXPECT_EQ(Setting("coins"), "none");
        } else if (check == "spare change") {
            EXPECT_EQ(Copies(club.Gold), "1");
            // Repeatable: solved again and again, never recorded.
            EXPECT_EQ(Solved(), (Lines { "331", "332", "330" }));
            EXPECT_EQ(Setting("coins"), "50500");
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "3");
            EXPECT_EQ(Copies(club.Bronze), "1");
        } else {
            ADD_FAILURE() << "unknown check " << check;
        }
    });
    for (const char* shot : { "01_categories.png", "02_groups.png", "04_objectives.png", "07_reward.png", "09_group_reward.png" })
        EXPECT_GT(fs::file_size(Shots() / shot), 10000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SbcRoadTest, testing::Values("540x960", "1080x2340"), PhoneSizeName);

}
}
