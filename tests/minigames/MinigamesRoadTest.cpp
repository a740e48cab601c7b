// Both minigames and a shared picture through the game program itself: headless at
// 1080 x 2340, driven by tests/scripts/minigames.txt over the game's own package; then the
// settings store is read back with the sqlcipher command-line tool and the picture's header.
#include "config/BuildConfig.h"
#include "support/CommandOutcome.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace korvel {
namespace {

// The settings store's values by key, read with the sqlcipher tool. The key goes in through
// a file only this user can read, never on a command line.
std::map<std::string, std::string> StoredSettings(const std::filesystem::path& folder, const std::filesystem::path& store)
{
    const auto file = folder / "query.sql";
    {
        std::ofstream out(file);
        out << "PRAGMA key = '" << config::DATABASE_KEY << "';\nSELECT key, value FROM settings;\n";
    }
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
    const CommandOutcome run = RunCommand("sqlcipher -batch '" + store.string() + "' < '" + file.string() + "' 2>&1");
    std::filesystem::remove(file);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    std::map<std::string, std::string> settings;
    std::istringstream rows(run.Output);
    for (std::string row; std::getline(rows, row);)
        if (const auto bar = row.find('|'); bar != std::string::npos)
            settings[row.substr(0, bar)] = row.substr(bar + 1);
    return settings;
}

// A PNG file's width and height, from its header.
std::array<unsigned, 2> PngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header {};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&](std::size_t at) {
        return unsigned(header[at]) << 24 | unsigned(header[at + 1]) << 16 | unsigned(header[at + 2]) << 8 | header[at + 3];
    };
    return { word(16), word(20) };
}

TEST(MinigamesRoadTest, BothGamesPayTheirStreaksAndTheSquadsScreenIsSharedAsASquare)
{
    TempFolder folder;
    const auto script = std::filesystem::path(KORVEL_SOURCE_DIR) / "tests/scripts/minigames.txt";
    const auto data = folder.Path() / "data";
    const auto program = std::filesystem::path(KORVEL_BIN_DIR) / "korvel23";
    const CommandOutcome run = RunCommand(
        "cd '" + folder.Path().string() + "' && '" + program.string() + "' --headless --size 1080x2340 --script '"
        + script.string() + "' --data-dir '" + data.string() + "' --package-dir '" + std::string(KORVEL_PACKAGE_DIR)
        + "' --content-server none --random-seed 23 --log '" + (folder.Path() / "game.log").string() + "' 2>/dev/null");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("view SquadsView\n"), std::string::npos) << "the menu closed for the picture";
    for (const char* shot : { "02_higher_or_lower_round.png", "04_higher_or_lower_loss.png", "06_guess_the_card_round.png",
                              "09_guess_the_card_time_over.png" })
        EXPECT_GT(std::filesystem::file_size(folder.Path() / shot), 10000u) << shot;

    // A streak of one in each game: 500 coins twice; two starts, no interstitial yet.
    auto settings = StoredSettings(folder.Path(), data / "settings.db");
    EXPECT_EQ(settings["coins"], "51000");
    EXPECT_EQ(settings["timesPlayedMinigame"], "2");

    // 1080 x 2340 is brought down to 886 x 1920 and padded to a 1920 square.
    const auto shared = data / "Shared" / "Korvel23Screenshot.png";
    ASSERT_TRUE(std::filesystem::exists(shared));
    EXPECT_EQ(PngSize(shared), (std::array<unsigned, 2> { 1920, 1920 }));
    EXPECT_GT(std::filesystem::file_size(shared), 100000u);
    std::ifstream log(folder.Path() / "game.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("Share sheet: shared " + shared.string() + " (1920 x 1920, "), std::string::npos);
}

}
}
