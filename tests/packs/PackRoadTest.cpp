// The road of one pack through the game program itself: headless, driven by
// tests/scripts/pack_road.txt, against the content server over the game's own package; then
// the save is read back with the sqlcipher command-line tool.
#include "config/BuildConfig.h"
#include "support/CommandOutcome.h"
#include "support/ContentServerProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace korvel {
namespace {

using Lines = std::vector<std::string>;

std::filesystem::path GamePackage()
{
    return KORVEL_PACKAGE_DIR;
}

Lines SplitLines(const std::string& text)
{
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs SQL on an encrypted database with the sqlcipher tool and returns its rows ("a|b").
// The key goes in through a file only this user can read, never on a command line.
Lines Query(const std::filesystem::path& folder, const std::filesystem::path& database, const std::string& sql)
{
    const auto file = folder / "query.sql";
    {
        std::ofstream out(file);
        out << "PRAGMA key = '" << config::DATABASE_KEY << "';\n" << sql << "\n";
    }
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
    const CommandOutcome run = RunCommand("sqlcipher -batch '" + database.string() + "' < '" + file.string() + "' 2>&1");
    std::filesystem::remove(file);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    Lines rows = SplitLines(run.Output);
    // The key pragma answers "ok".
    if (!rows.empty() && rows.front() == "ok")
        rows.erase(rows.begin());
    return rows;
}

// The names the script printed from the results grids, in order.
Lines ShownNames(const std::string& output)
{
    Lines names;
    const std::string marker = "/card/name = \"";
    for (const std::string& line : SplitLines(output))
        if (const auto at = line.find(marker); at != std::string::npos)
            names.push_back(line.substr(at + marker.size(), line.size() - at - marker.size() - 1));
    return names;
}

TEST(PackRoadTest, OnePackFromTheMainMenuToTheResultsAndBackAsTheSaveRecordsIt)
{
    TempFolder folder;
    ContentServerProcess server({ "--root", GamePackage().string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    const auto script = std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scripts/pack_road.txt";
    const auto data = folder.Path() / "data";
    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    const CommandOutcome run = RunCommand(
        "cd '" + folder.Path().string() + "' && '" + program.string() + "' --headless --script '" + script.string()
        + "' --data-dir '" + data.string() + "' --package-dir '" + GamePackage().string() + "' --content-server "
        + server.BaseUrl() + " --face-server " + server.FaceServerUrl() + " --random-seed 23 --log '"
        + (folder.Path() / "game.log").string() + "' 2>/dev/null");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const Lines views = [&] {
        Lines found;
        for (const std::string& line : SplitLines(run.Output))
            if (line.rfind("view ", 0) == 0)
                found.push_back(line);
        return found;
    }();
    EXPECT_EQ(views, (Lines { "view PackStoreView", "view PackStoreView", "view PackOpeningView", "view PackStoreView" }))
        << "the last pack leads to the store, the free pack back to its opening";
    for (const char* shot : { "01_pack_store.png", "04_walkout.png", "05_pack_players.png", "06_free_pack_coins.png",
                              "07_rewarded_advertisement.png", "08_pack_store_after.png" })
        EXPECT_GT(std::filesystem::file_size(folder.Path() / shot), 10000u) << shot;

    // Two starter packs of five, the free pack's three and the advertisement pack's four.
    const Lines shown = ShownNames(run.Output);
    ASSERT_EQ(shown.size(), 17u) << run.Output;

    // Every card shown is saved, one copy each time it was drawn, and nothing else.
    const auto save = data / "saved23.db";
    const Lines saved = Query(folder.Path(), save, "SELECT Id, ClassId, Count FROM savedPlayers ORDER BY ClassId, Id;");
    std::string names;
    int copies = 0;
    for (const std::string& row : saved) {
        const auto first = row.find('|'), second = row.rfind('|');
        const std::string id = row.substr(0, first), quality = row.substr(first + 1, second - first - 1);
        const int count = std::stoi(row.substr(second + 1));
        copies += count;
        for (int i = 0; i < count; ++i)
            names += "SELECT Name FROM \"" + quality + "\" WHERE Id = '" + id + "';\n";
    }
    EXPECT_EQ(copies, 17);
    Lines savedNames = Query(folder.Path(), data / "players23.db", names);
    Lines shownSorted = shown;
    std::sort(savedNames.begin(), savedNames.end());
    std::sort(shownSorted.begin(), shownSorted.end());
    EXPECT_EQ(savedNames, shownSorted);

    // The bought packs are used up; the free and advertisement packs leave no row.
    EXPECT_EQ(Query(folder.Path(), save, "SELECT Id, Count FROM savedStorePacks;"), Lines { "2|0" });

    // 50,000 - 2 x 3,000 + 2,500; the advertisement pack counts for today, not for interstitials.
    std::map<std::string, std::string> settings;
    for (const std::string& row : Query(folder.Path(), data / "settings.db", "SELECT key, value FROM settings;"))
        settings[row.substr(0, row.find('|'))] = row.substr(row.find('|') + 1);
    EXPECT_EQ(settings["coins"], "46500");
    EXPECT_EQ(settings["KorvelPackOpenNum"], "1");
    EXPECT_EQ(settings["timesPlayed"], "3");
    EXPECT_EQ(settings["SpecialPackOpenNum"], "3");
    EXPECT_EQ(settings["FreePackOpenNum"], "1");
}

}
}
