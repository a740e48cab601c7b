// The transfer market through the game program itself: headless, driven by
// tests/scripts/market_road.txt against the content server over the game's own package; then
// the save is read back with the sqlcipher command-line tool.
#include "club/TransferPrices.h"
#include "config/BuildConfig.h"
#include "data/Player.h"
#include "support/CommandOutcome.h"
#include "support/ContentServerProcess.h"
#include "support/SaveQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvel {
namespace {

using Lines = std::vector<std::string>;

// The parts of a row "a|b|c".
Lines Columns(const std::string& row)
{
    Lines parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = row.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(row.substr(start, bar - start));
    parts.push_back(row.substr(start));
    return parts;
}

TEST(MarketRoadTest, BuyingWithTheCostFilterThenQuickSellingAsTheSaveRecordsIt)
{
    TempFolder folder;
    const std::filesystem::path package = KORVEL_PACKAGE_DIR;
    ContentServerProcess server({ "--root", package.string(), "--day-of-year", "100", "--day-stamp", "7", "--hour", "12" });
    const auto script = std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scripts/market_road.txt";
    const auto data = folder.Path() / "data";
    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    const CommandOutcome run = RunCommand("cd '" + folder.Path().string() + "' && '" + program.string()
                                          + "' --headless --script '" + script.string() + "' --data-dir '" + data.string()
                                          + "' --package-dir '" + package.string() + "' --content-server " + server.BaseUrl()
                                          + " --face-server " + server.FaceServerUrl() + " --random-seed 23 --log '"
                                          + (folder.Path() / "game.log").string() + "' 2>/dev/null");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    for (const char* shot : { "01_buy_list.png", "02_buy_list_filtered.png", "03_transfer_panel.png", "04_buy_list_spent.png",
                              "05_sell_list.png", "06_sell_panel.png", "07_sell_list_after.png" })
        EXPECT_GT(std::filesystem::file_size(folder.Path() / shot), 10000u) << shot;

    // The card whose spare copy was sold on its own.
    std::string soldAlone;
    const std::string marker = "SellPlayersView/_playersScroll/[0]/_button/card/name = \"";
    for (const std::string& line : SplitLines(run.Output))
        if (line.rfind(marker, 0) == 0)
            soldAlone = line.substr(marker.size(), line.size() - marker.size() - 1);
    ASSERT_FALSE(soldAlone.empty()) << run.Output;

    // Two cards bought three times each, both down to the one copy kept.
    const auto save = data / "saved23.db";
    const Lines saved = QuerySave(folder.Path(), save, "SELECT Id, ClassId, Count FROM savedPlayers ORDER BY Id;");
    ASSERT_EQ(saved.size(), 2u) << run.Output;
    std::vector<Player> cards;
    for (const std::string& row : saved) {
        const Lines columns = Columns(row);
        EXPECT_EQ(columns.at(2), "1") << row;
        const Lines card = QuerySave(folder.Path(), data / "players23.db",
                                     "SELECT Name, Value FROM \"" + columns.at(1) + "\" WHERE Id = '" + columns.at(0) + "';");
        ASSERT_EQ(card.size(), 1u) << row;
        Player player;
        player.Name = Columns(card.front()).at(0);
        player.Value = std::stoi(Columns(card.front()).at(1));
        cards.push_back(player);
    }

    // 50,000 less three of each; one spare copy of the first card listed sold alone, then the
    // other three at once, their sum rounded once.
    int coins = 50000 - 3 * (cards[0].Value + cards[1].Value);
    std::vector<Player> atOnce = cards;
    for (Player& card : atOnce) {
        card.SavedCount = card.Name == soldAlone ? 2 : 3;
        if (card.Name == soldAlone)
            coins += TransferPrices::SellPrice(card);
    }
    coins += TransferPrices::SellAllSum({ &atOnce[0], &atOnce[1] });
    std::map<std::string, std::string> settings;
    for (const std::string& row : QuerySave(folder.Path(), data / "settings.db", "SELECT key, value FROM settings;"))
        settings[row.substr(0, row.find('|'))] = row.substr(row.find('|') + 1);
    EXPECT_EQ(settings["coins"], std::to_string(coins));
    EXPECT_EQ(settings["coins"], "3800") << "the figure the script expects on screen";
    EXPECT_EQ(settings["BuyPlayerNum"], "6");
    EXPECT_EQ(settings["SellPlayerNum"], "3") << "one card alone, then two cards at once";
}

}
}
