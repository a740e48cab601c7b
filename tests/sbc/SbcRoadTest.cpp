// The road of two challenges, a group's reward and a repeatable through the game program
// itself: headless, driven line by line by tests/scripts/sbc_road.txt against the content
// server over the game's own package, for a club prepared through the game's own database
// layer; the save is read with the sqlcipher tool at each "# check:" line of the script.
#include "app/GameWorld.h"
#include "core/SlotText.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "sbc/SbcHandIn.h"
#include "support/ContentServerProcess.h"
#include "support/GameProcess.h"
#include "support/SaveQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path GAME_PACKAGE = KORVEL_PACKAGE_DIR;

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
                                       .PackageFolder = GAME_PACKAGE,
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

Lines ScriptLines()
{
    std::ifstream in(fs::path(KORVEL_SOURCE_DIR) / "tests/scripts/sbc_road.txt");
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Screenshots go to KORVEL_SHOT_DIR/<size> when it is set (to look at them), else into the
// test's own folder.
fs::path ShotFolder(const fs::path& own, const std::string& size)
{
    const char* dir = std::getenv("KORVEL_SHOT_DIR");
    const fs::path folder = (dir ? fs::path(dir) : own) / size;
    fs::create_directories(folder);
    return folder;
}

class SbcRoadTest : public testing::TestWithParam<const char*> {
protected:
    // Reads what the game has said until it has run every line sent: it answers the text
    // query sent last.
    void Sync()
    {
        ASSERT_TRUE(_game->Send("text TopMenu/ClubName"));
        while (true) {
            const std::optional<std::string> line = _game->ReadLine(90.0);
            ASSERT_TRUE(line.has_value()) << "the game stopped; it said:\n" << Joined();
            if (line->rfind("TopMenu/ClubName = ", 0) == 0)
                return;
            _answers.push_back(*line);
        }
    }

    Lines Query(const std::string& database, const std::string& sql) const
    {
        return QuerySave(_folder.Path(), _data / database, sql);
    }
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
    std::string Setting(const std::string& key) const
    {
        const Lines rows = Query(SettingsStore::FILE_NAME, "SELECT value FROM settings WHERE key = '" + key + "';");
        return rows.empty() ? "none" : rows.front();
    }
    bool Said(const std::string& line) const { return std::find(_answers.begin(), _answers.end(), line) != _answers.end(); }

    std::string Joined() const
    {
        std::string all;
        for (const std::string& line : _answers)
            all += line + "\n";
        return all;
    }

    TempFolder _folder;
    fs::path _data = _folder.Path() / "data";
    std::optional<GameProcess> _game;
    Lines _answers;
};

TEST_P(SbcRoadTest, TwoChallengesTheirGroupsRewardAndARepeatableAreHandedInAsTheSaveRecordsThem)
{
    const std::string size = GetParam();
    const Club club = PrepareClub(_data);
    const fs::path shots = ShotFolder(_folder.Path(), size);
    ContentServerProcess server({ "--root", GAME_PACKAGE.string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    _game.emplace(Lines { "--data-dir", _data.string(), "--package-dir", GAME_PACKAGE.string(), "--content-server",
                          server.BaseUrl(), "--face-server", server.FaceServerUrl(), "--random-seed", "23", "--size", size,
                          "--log", (_folder.Path() / "game.log").string() });

    for (const std::string& line : ScriptLines()) {
        if (line == "# check: bronze upgrade") {
            Sync();
            EXPECT_TRUE(Said("<color=#ffff00ff>Bronze Upgrade</color>")) << Joined();
            EXPECT_TRUE(Said("view SbcSelectionView")) << Joined();
            EXPECT_EQ(Copies(club.Bronze), "1");
            EXPECT_EQ(Copies(club.Silver), "2");
            EXPECT_EQ(Solved(), Lines { "331" });
            EXPECT_EQ(Packs(), Lines { "2|1" });
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "1");
        } else if (line == "# check: group collected") {
            Sync();
            EXPECT_TRUE(Said("<color=#ffff00ff>Upgrades</color>")) << Joined();
            EXPECT_EQ(Copies(club.Silver), "1");
            EXPECT_EQ(Solved(), (Lines { "331", "332", "330" }));
            EXPECT_EQ(Packs(), (Lines { "2|1", "3|1", "4|1" }));
            // The group's reward counts no challenge.
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "2");
            EXPECT_EQ(Setting("coins"), "none");
        } else if (line == "# check: spare change") {
            Sync();
            EXPECT_EQ(Copies(club.Gold), "1");
            // Repeatable: solved again and again, never recorded.
            EXPECT_EQ(Solved(), (Lines { "331", "332", "330" }));
            EXPECT_EQ(Setting("coins"), "50500");
            EXPECT_EQ(Setting(SbcHandIn::SOLVED_COUNTER), "3");
            EXPECT_EQ(Copies(club.Bronze), "1");
        } else if (line.empty() || line.front() == '#') {
            continue;
        } else if (line.rfind("shot ", 0) == 0) {
            ASSERT_TRUE(_game->Send("shot " + (shots / line.substr(5)).string()));
        } else {
            ASSERT_TRUE(_game->Send(line)) << "the game stopped; it said:\n" << Joined();
        }
    }
    for (std::optional<std::string> line; (line = _game->ReadLine(30.0));)
        _answers.push_back(*line);
    ASSERT_EQ(_game->Wait(), 0) << Joined();
    for (const char* shot : { "01_categories.png", "02_groups.png", "04_objectives.png", "07_reward.png", "09_group_reward.png" })
        EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SbcRoadTest, testing::Values("540x960", "1080x2340"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen" + name;
                         });

}
}
