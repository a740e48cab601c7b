// A daily match through the game program itself: headless, driven by
// tests/scripts/daily_match.txt against the content server over the game's own package, for a
// player whose save holds one squad; then the save is read back with the sqlcipher tool.
#include "config/BuildConfig.h"
#include "support/ContentServerProcess.h"
#include "support/SaveQuery.h"
#include "support/ScriptedGame.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace korvel {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// What `text PATH` printed for the path.
std::string Printed(const std::string& output, const std::string& path)
{
    // For the path X the start is `X = "`, five characters. The line `X = "1,250"` has eleven, so
    // substr(5, 11 - 5 - 1) gives 1,250 without the closing quote. The first matching line wins,
    // even if the path was printed again later.
    const std::string start = path + " = \"";
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start) && line.size() > start.size())
            return line.substr(start.size(), line.size() - start.size() - 1);
    // A path that was not printed gives the same empty string as an empty text. Whole then throws
    // on it, which fails the test.
    return "";
}

// Reads a number as the screens show it: "1,250" becomes 1250. The text is taken by value because
// the commas are erased from it.
int Whole(std::string text)
{
    std::erase(text, ',');
    return std::stoi(text);
}

TEST(DailyMatchRoadTest, TheEasyMatchPlayedToTheEndIsRecordedAsTheScoreSays)
{
    TempFolder folder;
    // Day and hour are fixed, and both runs below use this one server, so the date on which the
    // test runs does not matter.
    ContentServerProcess server({ "--root", KORVEL_PACKAGE_DIR, "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    const fs::path data = folder.Path() / "data";

    // A first start makes the player's save; then one squad goes into it, as saving one would.
    const fs::path first = folder.Path() / "first.txt";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the game opens it.
    std::ofstream(first) << "waitfor MainMenuView 60\nquit\n";
    ASSERT_EQ(RunScriptedGame(folder.Path(), first, server).ExitCode, 0);
    QuerySave(
        folder.Path(), data / "saved23.db",
        "ATTACH DATABASE '" + (data / "info23.db").string() + "' AS info KEY '" + config::DATABASE_KEY
            + "';\n"
              "INSERT INTO savedSquads (Id, Name, Formation, Player0, Player1, Player2, Player3, Player4, Player5, Player6, "
              "Player7, Player8, Player9, Player10, Overall, Identifier) SELECT 'My Squad', 'My Squad', Formation, Player0, "
              "Player1, Player2, Player3, Player4, Player5, Player6, Player7, Player8, Player9, Player10, Overall, 'Squads' "
              "FROM info.presavedsquads WHERE Name = 'Icon Legends';");
    // The INSERT takes its row from a SELECT, which adds nothing and reports no error when the
    // name matches no squad. The count catches that here, before the match script needs the squad.
    ASSERT_EQ(QuerySave(folder.Path(), data / "saved23.db", "SELECT COUNT(*) FROM savedSquads;"), Lines { "1" });

    // The same folder again, so this run goes on with the save that now holds the squad.
    const CommandOutcome run = RunScriptedGame(folder.Path(), fs::path(KORVEL_SOURCE_DIR) / "tests/scripts/daily_match.txt",
                                               server);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (const char* shot : { "01_daily_list.png", "02_opponent.png", "03_squad_choice.png", "04_half_time.png",
                              "05_chance_after_tap.png", "06_after_the_match.png" })
        EXPECT_GT(fs::file_size(folder.Path() / shot), 10000u) << shot;

    // The result is read from the output and not assumed. Both endings are accepted, and the save
    // must agree with whichever one was played; a draw counts as not won.
    const int mine = Whole(Printed(run.Output, "MatchView/scoreBar/score/_myScoreText"));
    const int theirs = Whole(Printed(run.Output, "MatchView/scoreBar/score/_opponentScoreText"));
    const bool won = mine > theirs;
    EXPECT_NE(run.Output.find(won ? "view MatchSelectionView\npanel RewardPanel" : "view MatchSelectionView\n"),
              std::string::npos)
        << run.Output;
    EXPECT_TRUE(run.Output.ends_with("view MainMenuView\n"))
        << "the match is not remembered: back from the list is the main menu";
    // The easy reward as the list showed it: "x<packs>" and "x<coins>".
    const int packs = Whole(Printed(run.Output, "MatchSelectionView/match0/reward0/count").substr(1));
    // substr(1) drops the "x", so "x5,000" is read as 5000.
    const int coins = Whole(Printed(run.Output, "MatchSelectionView/match0/reward1/count").substr(1));

    const fs::path save = data / "saved23.db";
    std::map<std::string, std::string> settings;
    // Each row is cut at its first bar: "coins|55000" gives the key coins and the value 55000.
    for (const std::string& row : QuerySave(folder.Path(), data / "settings.db", "SELECT key, value FROM settings;"))
        settings[row.substr(0, row.find('|'))] = row.substr(row.find('|') + 1);
    // operator[] adds an empty value for a missing key, so a setting that was never written fails
    // the comparison and does not throw.
    EXPECT_EQ(settings["timesMatchPlayed"], "1");
    if (won) {
        EXPECT_EQ(QuerySave(folder.Path(), save, "SELECT Id FROM dailyMatches;"), Lines { "0" });
        const Lines packRows = QuerySave(folder.Path(), save, "SELECT Id, Count FROM savedStorePacks;");
        ASSERT_EQ(packRows.size(), 1u);
        // The pack is one of the three easy ones and its count is what the list promised: for "x2"
        // the row may be "3|2" but not "4|2".
        EXPECT_TRUE(std::regex_match(packRows[0], std::regex("(2|3|6)\\|" + std::to_string(packs)))) << packRows[0];
        // A new player has 50000 coins, so a reward of 5000 must leave 55000.
        EXPECT_EQ(settings["coins"], std::to_string(50000 + coins));
        EXPECT_EQ(settings["WinMatchNum"], "1");
    } else {
        EXPECT_TRUE(QuerySave(folder.Path(), save, "SELECT Id FROM dailyMatches;").empty());
        EXPECT_TRUE(QuerySave(folder.Path(), save, "SELECT Id, Count FROM savedStorePacks WHERE Count > 0;").empty());
        // The coins may have no row at all or still hold the starting amount; both mean nothing
        // was paid.
        EXPECT_EQ(settings.count("coins") ? settings["coins"] : "50000", "50000");
        // count does not add the key, as operator[] would.
        EXPECT_EQ(settings.count("WinMatchNum"), 0u);
    }
}

}
}
