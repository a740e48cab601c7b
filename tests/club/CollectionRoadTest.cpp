// The collection's road through the game program itself: headless, driven line by line by
// tests/scripts/collection_road.txt against the content server over the game's own package,
// for a club prepared through the game's own database layer; the save is read with the
// sqlcipher tool at each "# check:" line of the script.
#include "app/GameWorld.h"
#include "club/Collection.h"
#include "core/UpperCase.h"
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
constexpr int COINS = 2000000;

std::string LastWord(const std::string& name)
{
    return name.substr(name.rfind(' ') + 1);
}

std::string AsciiLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

// The club the script plays with, and what it looks for.
struct Club {
    int OwnedCards = 0;
    // A card of the first quality's album whose last name the album's search types in capitals.
    std::string SearchedName;
    // An owned card whose last name the picker's search types.
    std::string PickedName;
    std::map<std::string, StorePack> Packs;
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
    Set(world.Settings(), SettingsKeys::COINS, COINS);
    // The first achievement asks for one saved squad.
    world.Settings().SetInt("SquadSavedNum", 1);

    Club club;
    std::vector<Player*> owned;
    for (std::size_t i = 0; i < database.AllPlayers().size(); i += 2)
        owned.push_back(&database.AllPlayers()[i]);
    database.InsertIntoPlayerSave(owned);
    club.OwnedCards = static_cast<int>(owned.size());

    Collection collection(database);
    const auto groups = collection.Groups("Cards");
    if (!groups || groups->empty())
        throw std::runtime_error("the game content has no card quality with cards");
    const auto group = collection.OpenGroup("Cards", groups->front()->Id);
    const auto& cards = group->Cards();
    // A name further down the album, of plain letters, whose last word begins no other word
    // of the group: the search brings it up among a few.
    for (std::size_t i = cards.size() / 2; i < cards.size() && club.SearchedName.empty(); ++i) {
        const std::string word = AsciiLower(LastWord(cards[i]->Name));
        const auto begins = std::count_if(cards.begin(), cards.end(), [&](const Player* card) {
            return (" " + AsciiLower(card->Name)).find(" " + word) != std::string::npos;
        });
        if (IsAscii(cards[i]->Name) && word.size() > 3 && begins == 1)
            club.SearchedName = cards[i]->Name;
    }
    for (const Player* card : owned)
        if (IsAscii(card->Name) && card->Rating < 70) {
            club.PickedName = card->Name;
            break;
        }
    if (club.SearchedName.empty() || club.PickedName.empty())
        throw std::runtime_error("the game content has no name to search for");
    for (const StorePack& pack : database.StorePacks())
        club.Packs.emplace(pack.Id, pack);
    return club;
}

Lines ScriptLines(const Club& club)
{
    std::ifstream in(fs::path(KORVEL_SOURCE_DIR) / "tests/scripts/collection_road.txt");
    Lines lines;
    auto fill = [&](std::string line) {
        for (const auto& [mark, word] :
             { std::pair<std::string, std::string> { "{SEARCH}", ToUpperCase(LastWord(club.SearchedName)) },
               std::pair<std::string, std::string> { "{PICK}", LastWord(club.PickedName) } })
            if (const auto at = line.find(mark); at != std::string::npos)
                line.replace(at, mark.size(), word);
        return line;
    };
    for (std::string line; std::getline(in, line);) {
        if (line != "{FILL}") {
            lines.push_back(fill(line));
            continue;
        }
        // The other ten slots, each with the best card the picker offers once its position
        // filter is cleared.
        for (int slot = 1; slot <= 10; ++slot)
            for (const std::string& step :
                 { "tap SquadsView/_squadCreateController/slot" + std::to_string(slot), std::string("waitfor SelectPlayerPanel"),
                   std::string("wait 0.3"), std::string("tap SelectPlayerPanel/filters/_positionButton"), std::string("wait 0.3"),
                   std::string("tap SelectPlayerPanel/_playersScroll/[0]"), std::string("wait 0.6") })
                lines.push_back(step);
    }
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

class CollectionRoadTest : public testing::TestWithParam<const char*> {
protected:
    // Reads what the game has said until it has run every line sent; returns what it said
    // since the last call.
    Lines Sync()
    {
        Lines said;
        EXPECT_TRUE(_game->Send("text TopMenu/ClubName"));
        while (true) {
            const std::optional<std::string> line = _game->ReadLine(90.0);
            if (!line) {
                ADD_FAILURE() << "the game stopped; it said:\n" << Joined();
                return said;
            }
            if (line->rfind("TopMenu/ClubName = ", 0) == 0)
                return said;
            _answers.push_back(*line);
            said.push_back(*line);
        }
    }

    Lines Save(const std::string& sql) const { return QuerySave(_folder.Path(), _data / DatabaseManager::SAVED_DB, sql); }
    std::string Setting(const std::string& key) const
    {
        const Lines rows = QuerySave(_folder.Path(), _data / SettingsStore::FILE_NAME,
                                     "SELECT value FROM settings WHERE key = '" + key + "';");
        return rows.empty() ? "" : rows.front();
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
    std::optional<GameProcess> _game;
    Lines _answers;
};

// The card names a tree of the grid lists, and how many of its cards are half transparent.
struct GridNames {
    Lines Names;
    int Faded = 0;
};
GridNames NamesIn(const Lines& tree)
{
    GridNames grid;
    for (const std::string& line : tree) {
        if (line.rfind("  [", 0) == 0 && line.find(" Card ") != std::string::npos
            && line.find("opacity=0.50") != std::string::npos)
            ++grid.Faded;
        if (line.rfind("    name Text ", 0) == 0 && line.back() == '"')
            grid.Names.push_back(line.substr(line.find('"') + 1, line.size() - line.find('"') - 2));
    }
    return grid;
}

// Whether a tree lists a child of that name under its root (only shown nodes are listed).
bool Lists(const Lines& tree, const std::string& child)
{
    return std::any_of(tree.begin(), tree.end(), [&](const std::string& line) { return line.rfind("  " + child + " ", 0) == 0; });
}

TEST_P(CollectionRoadTest, AlbumSearchColourBlindLinksSoldOutPromoAndDuplicates)
{
    const std::string size = GetParam();
    const Club club = PrepareClub(_data);
    const fs::path shots = ShotFolder(_folder.Path(), size);
    ContentServerProcess server({ "--root", GAME_PACKAGE.string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    _game.emplace(Lines { "--data-dir", _data.string(), "--package-dir", GAME_PACKAGE.string(), "--content-server",
                          server.BaseUrl(), "--face-server", server.FaceServerUrl(), "--random-seed", "23", "--size", size,
                          "--log", (_folder.Path() / "game.log").string() });

    std::vector<Lines> said;
    std::string promo;
    for (const std::string& line : ScriptLines(club)) {
        if (line == "# check: colour blind") {
            Sync();
            EXPECT_EQ(Setting(SettingsKeys::COLOR_BLIND_ON.Name), "1");
        } else if (line == "# check: promo bought out") {
            said.push_back(Sync());
            const Lines rows = Save("SELECT Id, Count, BoughtCount FROM savedStorePacks WHERE IsPromo = 1;");
            ASSERT_EQ(rows.size(), 1u) << Joined();
            promo = rows.front().substr(0, rows.front().find('|'));
            const StorePack& pack = club.Packs.at(promo);
            const std::string daily = std::to_string(pack.DailyCount);
            EXPECT_EQ(rows.front(), promo + "|" + daily + "|" + daily) << "every promo pack of the day bought";
            EXPECT_EQ(Setting(SettingsKeys::COINS.Name), std::to_string(COINS - pack.DailyCount * pack.Cost));
        } else if (line == "# check: pack saved") {
            said.push_back(Sync());
            const StorePack& pack = club.Packs.at(promo);
            EXPECT_EQ(Save("SELECT Count FROM savedStorePacks WHERE Id = '" + promo + "';"),
                      Lines { std::to_string(pack.DailyCount - 1) });
            EXPECT_EQ(Save("SELECT SUM(Count) FROM savedPlayers;"), Lines { std::to_string(club.OwnedCards + pack.PlayerCount) });
        } else if (line.empty() || line.front() == '#') {
            continue;
        } else if (line.rfind("shot ", 0) == 0) {
            ASSERT_TRUE(_game->Send("shot " + (shots / line.substr(5)).string()));
        } else if (line.rfind("tree ", 0) == 0) {
            // Each tree is read on its own.
            said.push_back(Sync());
            ASSERT_TRUE(_game->Send(line));
            said.push_back(Sync());
        } else {
            ASSERT_TRUE(_game->Send(line)) << "the game stopped; it said:\n" << Joined();
        }
    }
    ASSERT_TRUE(_game->Send("quit"));
    for (std::optional<std::string> line; (line = _game->ReadLine(30.0));)
        _answers.push_back(*line);
    ASSERT_EQ(_game->Wait(), 0) << Joined();

    // The trees, in script order: the two menu buttons, the album before and after the
    // search, the sold-out entry, the pack's results.
    std::vector<Lines> trees;
    for (const Lines& part : said)
        if (!part.empty() && part.front().find(" visible") != std::string::npos)
            trees.push_back(part);
    ASSERT_EQ(trees.size(), 6u) << Joined();
    EXPECT_TRUE(Lists(trees[0], "dot")) << "today's gift waits";
    EXPECT_TRUE(Lists(trees[1], "dot")) << "the saved squad's achievement waits";

    const GridNames album = NamesIn(trees[2]);
    EXPECT_GT(album.Faded, 0) << "cards not owned are half transparent";
    EXPECT_LT(album.Faded, static_cast<int>(album.Names.size())) << "owned ones are not";
    const GridNames found = NamesIn(trees[3]);
    EXPECT_NE(std::find(found.Names.begin(), found.Names.end(), club.SearchedName), found.Names.end()) << Joined();
    EXPECT_LT(found.Names.size(), album.Names.size());
    for (const std::string& name : found.Names)
        EXPECT_NE(AsciiLower(name).find(AsciiLower(LastWord(club.SearchedName))), std::string::npos) << name;

    EXPECT_TRUE(Lists(trees[4], "soldOut"));
    EXPECT_NE(std::find(_answers.begin(), _answers.end(),
                        "SquadsView/_squadCreateController/slot0/player/name = \"" + club.PickedName + "\""),
              _answers.end())
        << "the card found by name went into the first slot";

    // Duplicates carry their quick-sell value.
    const auto duplicates = std::count_if(trees[5].begin(), trees[5].end(), [](const std::string& line) {
        return line.find(" duplicate Box ") != std::string::npos;
    });
    EXPECT_GT(duplicates, 0) << "half of the cards were owned";
    EXPECT_NE(Joined().find("\"DUPLICATE\n"), std::string::npos);
    for (const char* shot : { "01_menu_dots.png", "02_album.png", "03_album_search.png", "05_picker_search.png",
                              "06_links_colour_blind.png", "07_sold_out.png", "08_duplicates.png" })
        EXPECT_GT(fs::file_size(shots / shot), 10000u) << shot;
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, CollectionRoadTest, testing::Values("540x960", "1080x2340"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return "Screen" + name;
                         });

}
}
