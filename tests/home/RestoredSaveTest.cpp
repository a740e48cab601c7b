// The game program over a player's folder whose save or settings store a broken disk damaged.
#include "home/HomeWorld.h"
#include "data/SaveSnapshot.h"
#include "support/GameProcess.h"
#include "support/SaveQuery.h"

#include <gtest/gtest.h>

#include <fstream>
#include <chrono>
#include <functional>
#include <thread>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const Lines KEPT_CARDS = { "9001|kept|2", "9002|kept|1" };

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game, headless, on `data`; it logs into `log`.
GameProcess StartGame(const fs::path& data, const fs::path& log)
{
    return GameProcess(Lines { "--data-dir", data.string(), "--package-dir", HomePackage().string(), "--content-server", "none",
                               "--face-server", "none", "--random-seed", "23", "--log", log.string() });
}

// Sends the lines and a `view`, and reads what the game printed until that has run (the
// view's line last).
Lines Drive(GameProcess& game, const Lines& lines)
{
    for (const std::string& line : lines)
        EXPECT_TRUE(game.Send(line)) << line;
    EXPECT_TRUE(game.Send("view"));
    Lines printed;
    while (const std::optional<std::string> line = game.ReadLine(60.0)) {
        printed.push_back(*line);
        if (line->starts_with("view "))
            return printed;
    }
    ADD_FAILURE() << "the game stopped";
    return printed;
}

Lines Cards(const fs::path& folder, const fs::path& save)
{
    return QuerySave(folder, save, "SELECT Id, ClassId, Count FROM savedPlayers WHERE ClassId = 'kept' ORDER BY Id;");
}

Lines Coins(const fs::path& folder, const fs::path& settings)
{
    return QuerySave(folder, settings, "SELECT value FROM settings WHERE key = 'coins';");
}

// A player's folder after three starts: a new club; then one with coins and cards of its own,
// after which the game kept its copy; then progress made after that copy (more coins, another
// card), which a restore loses.
const fs::path& PlayedFolder()
{
    static const TempFolder folder;
    static const bool played = [] {
        const fs::path data = folder.Path() / "data";
        {
            GameProcess game = StartGame(data, folder.Path() / "game.log");
            Drive(game, { "waitfor MainMenuView 60" });
        }
        QuerySave(folder.Path(), data / SettingsStore::FILE_NAME,
                  "INSERT OR REPLACE INTO settings VALUES ('coins', 12345), ('firstStartGame', 1);");
        QuerySave(folder.Path(), data / DatabaseManager::SAVED_DB,
                  "INSERT INTO savedPlayers VALUES ('9001', 'kept', 2), ('9002', 'kept', 1);");
        {
            GameProcess game = StartGame(data, folder.Path() / "game.log");
            Drive(game, { "waitfor MainMenuView 60" });
            // The copy is taken on workers in real time, after the menu is up.
            const SaveSnapshot snapshot(data, config::DATABASE_KEY);
            auto kept = [&] {
                return !snapshot.Current().empty()
                    && Cards(folder.Path(), snapshot.Current() / DatabaseManager::SAVED_DB) == KEPT_CARDS;
            };
            for (int tries = 0; tries < 200 && !kept(); ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                Drive(game, { "wait 0.1" });
            }
        }
        QuerySave(folder.Path(), data / SettingsStore::FILE_NAME, "UPDATE settings SET value = 999 WHERE key = 'coins';");
        QuerySave(folder.Path(), data / DatabaseManager::SAVED_DB,
                  "INSERT INTO savedPlayers VALUES ('9003', 'kept', 1); UPDATE savedPlayers SET Count = 5 WHERE Id = '9001';");
        return true;
    }();
    (void)played;
    return folder.Path();
}

// Each file of the pair, damaged each way a broken disk damages a file: the next start sets
// the damaged pair aside, puts the kept copy back and says so on the loading screen; once the
// player taps on, the club is the kept one, coins and cards together.
TEST(RestoredSaveTest, ADamagedFileOfThePairBringsBackTheKeptCopy)
{
    struct Case {
        const char* File;
        const char* Damage;
        std::function<void(const fs::path&)> Apply;
    };
    const auto truncated = [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 4096 - 100); };
    const auto overwritten = [](const fs::path& file) {
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
            .seekp(4096)
            .write(std::string(4096, '\x5a').data(), 4096);
    };
    const auto empty = [](const fs::path& file) { fs::resize_file(file, 0); };
    const Case cases[] = {
        { DatabaseManager::SAVED_DB, "truncated", truncated },
        { DatabaseManager::SAVED_DB, "pages overwritten", overwritten },
        { DatabaseManager::SAVED_DB, "zero length", empty },
        { SettingsStore::FILE_NAME, "truncated", truncated },
        { SettingsStore::FILE_NAME, "pages overwritten", overwritten },
        { SettingsStore::FILE_NAME, "zero length", empty },
    };
    const fs::path played = PlayedFolder() / "data";
    const SaveSnapshot playedCopy(played, config::DATABASE_KEY);
    ASSERT_FALSE(playedCopy.Current().empty()) << "no copy was kept";
    ASSERT_EQ(Cards(PlayedFolder(), playedCopy.Current() / DatabaseManager::SAVED_DB), KEPT_CARDS) << "the copy holds the club as it was";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.File) + " " + c.Damage);
        TempFolder folder;
        const fs::path data = folder.Path() / "data";
        fs::copy(played, data, fs::copy_options::recursive);
        c.Apply(data / c.File);
        const std::string damaged = ReadAll(data / c.File);

        GameProcess game = StartGame(data, folder.Path() / "game.log");
        const Lines loading = Drive(game,
                                    { "wait 3", "text PreloadController/_restoredScreen/_titleText",
                                      "text PreloadController/_restoredScreen/_descriptionText" });
        ASSERT_EQ(loading.size(), 3u) << testing::PrintToString(loading);
        EXPECT_EQ(loading[2], "view none") << "the main menu waits for the player";
        EXPECT_EQ(loading[0],
                  std::string("PreloadController/_restoredScreen/_titleText = \"") + PreloadController::RESTORED_TITLE + "\"");
        EXPECT_TRUE(
            loading[1].starts_with(std::string("PreloadController/_restoredScreen/_descriptionText = \"") + c.File + ": "))
            << loading[1];
        EXPECT_EQ(
            Drive(
                game,
                { "tap PreloadController/_restoredScreen/_confirmButton", "waitfor MainMenuView 60", "text TopMenu/CoinsText" }),
            (Lines { "tap PreloadController/_restoredScreen/_confirmButton -> PreloadController/_restoredScreen/_confirmButton",
                     "TopMenu/CoinsText = \"12,345 <sprite=0>\"", "view MainMenuView" }));
        game.CloseInput();
        EXPECT_EQ(game.Wait(), 0);

        EXPECT_EQ(Cards(folder.Path(), data / DatabaseManager::SAVED_DB), KEPT_CARDS);
        EXPECT_EQ(Coins(folder.Path(), data / SettingsStore::FILE_NAME), Lines { "12345" });
        Lines setAside;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().find(SaveSnapshot::DAMAGED_SUFFIX) != std::string::npos)
                setAside.push_back(entry.path().filename().string());
        std::sort(setAside.begin(), setAside.end());
        ASSERT_EQ(setAside.size(), 2u) << "the damaged pair is kept for the player";
        const fs::path asideDamaged = data / setAside[std::string(c.File) == DatabaseManager::SAVED_DB ? 0 : 1];
        EXPECT_EQ(ReadAll(asideDamaged), damaged);
    }
}

}
}
