// The road of one squad through the game program itself: headless, driven line by line by
// tests/scripts/squad_road.txt against the content server over the game's own package, for a
// club prepared through the game's own database layer; the save is read with the sqlcipher
// tool at each "# check:" line of the script and at its end.
#include "app/GameWorld.h"
#include "core/SlotText.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "support/ContentServerProcess.h"
#include "support/GameProcess.h"
#include "support/SaveQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const fs::path GAME_PACKAGE = KORVEL_PACKAGE_DIR;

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
                                       .PackageFolder = GAME_PACKAGE,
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

Lines ScriptLines()
{
    std::ifstream in(fs::path(KORVEL_SOURCE_DIR) / "tests/scripts/squad_road.txt");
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

// The value a `text` line printed for the path, or empty.
std::optional<std::string> Printed(const Lines& answers, const std::string& path)
{
    const std::string start = path + " = \"";
    for (auto it = answers.rbegin(); it != answers.rend(); ++it)
        if (it->rfind(start, 0) == 0 && it->size() > start.size())
            return it->substr(start.size(), it->size() - start.size() - 1);
    return std::nullopt;
}

class SquadRoadTest : public testing::TestWithParam<const char*> {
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

    Lines SavedSquads() const
    {
        return QuerySave(_folder.Path(), _data / DatabaseManager::SAVED_DB,
                                  "SELECT Id, Name, Formation, Player0, Player1, Player2, Player3, Player4, Player5, Player6, "
                                  "Player7, Player8, Player9, Player10, Overall, Identifier FROM savedSquads;");
    }

    int SquadsSaved() const
    {
        const Lines rows = QuerySave(_folder.Path(), _data / SettingsStore::FILE_NAME,
                                              "SELECT value FROM settings WHERE key = 'SquadSavedNum';");
        return rows.empty() ? 0 : std::stoi(rows.front());
    }

    std::string Row(const std::string& formation, const std::string& overall) const
    {
        std::string row = "MAIN|MAIN|" + formation;
        for (const std::string& key : _club.Keys)
            row += "|" + key;
        return row + "|" + overall + "|Squads";
    }

    std::string Joined() const
    {
        std::string all;
        for (const std::string& line : _answers)
            all += line + "\n";
        return all;
    }

    TempFolder _folder;
    fs::path _data = _folder.Path() / "data";
    Club _club;
    std::optional<GameProcess> _game;
    Lines _answers;
};

TEST_P(SquadRoadTest, ASquadIsBuiltSavedTwiceUnderOneNameLoadedAndDeleted)
{
    const std::string size = GetParam();
    _club = PrepareClub(_data);
    const fs::path shots = ShotFolder(_folder.Path(), size);
    ContentServerProcess server({ "--root", GAME_PACKAGE.string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    _game.emplace(Lines { "--data-dir", _data.string(), "--package-dir", GAME_PACKAGE.string(), "--content-server",
                          server.BaseUrl(), "--face-server", server.FaceServerUrl(), "--random-seed", "23", "--size", size,
                          "--log", (_folder.Path() / "game.log").string() });

    std::string overall;
    for (const std::string& line : ScriptLines()) {
        if (line == "# check: saved once") {
            Sync();
            const auto rating = Printed(_answers, "TopMenu/MiddleButton/RatingValue");
            const auto chemistry = Printed(_answers, "TopMenu/MiddleButton/ChemistryValue");
            ASSERT_TRUE(rating && chemistry) << Joined();
            EXPECT_EQ(SavedSquads(), Lines { Row("4-4-2", std::to_string(std::stoi(*rating) + std::stoi(*chemistry))) });
            EXPECT_EQ(SquadsSaved(), 1);
        } else if (line == "# check: saved twice") {
            Sync();
            const auto rating = Printed(_answers, "TopMenu/MiddleButton/RatingValue");
            const auto chemistry = Printed(_answers, "TopMenu/MiddleButton/ChemistryValue");
            ASSERT_TRUE(rating && chemistry) << Joined();
            overall = std::to_string(std::stoi(*rating) + std::stoi(*chemistry));
            // The same name, typed as "Main" and offered as "MAIN": one row, the last one.
            EXPECT_EQ(SavedSquads(), Lines { Row("4-3-3", overall) });
            EXPECT_EQ(SquadsSaved(), 2);
        } else if (line == "# check: deleted") {
            Sync();
            EXPECT_EQ(SavedSquads(), Lines {});
            EXPECT_EQ(SquadsSaved(), 2);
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

    // The loaded squad is the one saved: its cards in their slots, its rating and chemistry.
    for (std::size_t slot = 0; slot < _club.Names.size(); ++slot)
        EXPECT_EQ(Printed(_answers, "SquadsView/_squadCreateController/slot" + std::to_string(slot) + "/player/name"),
                  _club.Names[slot])
            << "slot " << slot;
    const auto rating = Printed(_answers, "TopMenu/MiddleButton/RatingValue");
    const auto chemistry = Printed(_answers, "TopMenu/MiddleButton/ChemistryValue");
    ASSERT_TRUE(rating && chemistry);
    EXPECT_EQ(std::to_string(std::stoi(*rating) + std::stoi(*chemistry)), overall);
    EXPECT_NE(std::find(_answers.begin(), _answers.end(), "<color=yellow>MAIN</color>?\""), _answers.end())
        << "the panel asks about MAIN on its second line:\n"
        << Joined();
    for (const char* shot :
         { "01_empty_pitch.png", "03_full_squad.png", "04_selected_card.png", "06_new_formation.png", "09_loaded_squad.png" })
        EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, SquadRoadTest, testing::Values("540x960", "1080x2340"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen" + name;
                         });

}
}
