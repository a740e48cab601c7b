// A whole draft through the game program itself: headless, driven by
// tests/scripts/draft_road.txt against the content server over the game's own package, from the
// first pick to the reward; then the save is read back with the sqlcipher tool.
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

// What `text PATH` printed for the path the last time (a text of one line).
std::string Printed(const std::string& output, const std::string& path)
{
    const std::string start = path + " = \"";
    std::istringstream in(output);
    std::string printed;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(start) && line.size() > start.size())
            printed = line.substr(start.size(), line.size() - start.size() - 1);
    return printed;
}

int Whole(std::string text)
{
    std::erase(text, ',');
    return std::stoi(text);
}

std::map<std::string, std::string> Settings(const fs::path& folder)
{
    std::map<std::string, std::string> settings;
    for (const std::string& row : QuerySave(folder, folder / "data" / "settings.db", "SELECT key, value FROM settings;"))
        settings[row.substr(0, row.find('|'))] = row.substr(row.find('|') + 1);
    return settings;
}

TEST(DraftRoadTest, AWholeDraftFromTheFirstPickToTheReward)
{
    TempFolder folder;
    ContentServerProcess server({ "--root", KORVEL_PACKAGE_DIR, "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    const fs::path data = folder.Path() / "data";

    // A first start makes the player's save.
    const fs::path first = folder.Path() / "first.txt";
    std::ofstream(first) << "waitfor MainMenuView 60\nquit\n";
    ASSERT_EQ(RunScriptedGame(folder.Path(), first, server).ExitCode, 0);

    const CommandOutcome run = RunScriptedGame(folder.Path(), fs::path(KORVEL_SOURCE_DIR) / "tests/scripts/draft_road.txt",
                                               server);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (const char* shot : { "draft_01_formation.png", "draft_02_card_pick.png", "draft_03_pitch_and_bench.png",
                              "draft_04_summary.png", "draft_05_matches.png", "draft_match_half_time.png",
                              "draft_05b_matches_after_one.png", "draft_match_interstitial.png", "draft_06_reward.png" })
        EXPECT_GT(fs::file_size(folder.Path() / shot), 10000u) << shot;

    // The reward as the panel showed it: "x<packs>" and "x<coins>".
    // "3 WINS" under the matches screen's title once the run is over.
    const std::string wins = Printed(run.Output, "TopMenu/MiddleButton/Text2");
    const int packs = Whole(Printed(run.Output, "RewardPanel/reward0/count").substr(1));
    const int coins = Whole(Printed(run.Output, "RewardPanel/reward1/count").substr(1));
    std::smatch won;
    ASSERT_TRUE(std::regex_search(run.Output, won,
                                  std::regex("RewardPanel/_descriptionText = \"your draft matches wins:\n"
                                             "<color=#ffff00ff>([0-4])</color>\"")))
        << run.Output;
    const int winCount = std::stoi(won[1]);
    const std::regex rows[] = {
        std::regex("(3|6)\\|[12]"),   std::regex("(2|3|6)\\|[1-3]"),  std::regex("(2|3|6|7)\\|[1-3]"),
        std::regex("(4|8|9)\\|[12]"), std::regex("(5|20|10)\\|[12]"),
    };
    const int coinRows[][3] = { { 9000, 10000, 11000 },
                                { 20000, 25000, 27500 },
                                { 35000, 37500, 45000 },
                                { 60000, 67500, 70000 },
                                { 90000, 95000, 100000 } };

    // No draft left; the reward's packs and coins, and a draft won only at four wins.
    const fs::path save = data / "saved23.db";
    EXPECT_EQ(QuerySave(folder.Path(), save, "SELECT COUNT(*) FROM savedDraft;"), Lines { "0" });
    const Lines packRows = QuerySave(folder.Path(), save, "SELECT Id, Count FROM savedStorePacks WHERE Count > 0;");
    ASSERT_EQ(packRows.size(), 1u);
    EXPECT_TRUE(std::regex_match(packRows[0], rows[winCount])) << packRows[0];
    EXPECT_EQ(packRows[0].substr(packRows[0].find('|') + 1), std::to_string(packs));
    EXPECT_TRUE(coins == coinRows[winCount][0] || coins == coinRows[winCount][1] || coins == coinRows[winCount][2]) << coins;
    auto settings = Settings(folder.Path());
    EXPECT_EQ(settings["coins"], std::to_string(50000 + coins));
    EXPECT_EQ(settings.count("WinDraftNum") ? settings["WinDraftNum"] : "0", winCount == 4 ? "1" : "0");
    EXPECT_EQ(wins, std::to_string(winCount) + (winCount == 1 ? " WIN" : " WINS")) << "the matches screen counted the same";
}

}
}
