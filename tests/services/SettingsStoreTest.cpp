/*
 * Opens settings stores in a temporary folder or in memory and checks defaults, persistence and
 * the refusal of damaged files. Where a file is involved, the first store lives in an inner scope,
 * so it is closed before the file is reopened or damaged and the later result comes from the disk
 * alone.
 */
#include "services/SettingsStore.h"
#include "services/SqlError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace korvel {
namespace {

TEST(SettingsStore, AbsentKeysGiveTheirDefaultsAndWritesSurviveReopening)
{
    TempFolder folder;
    {
        SettingsStore settings(folder.Path(), "k");
        EXPECT_EQ(settings.GetInt("coins", 50000), 50000);
        EXPECT_EQ(settings.GetInt("nothing"), 0);
        EXPECT_EQ(settings.GetString("clubName", "korvel fc"), "korvel fc");
        EXPECT_TRUE(settings.GetBool("MusicOn", true));
        settings.SetInt("coins", 7);
        settings.SetString("lastDbUpdate", "61");
        settings.SetBool("MusicOn", false);
        settings.SetInt("Coins", 1); // keys are case-sensitive
    }
    SettingsStore reopened(folder.Path(), "k");
    EXPECT_EQ(reopened.GetInt("coins", 50000), 7);
    // "coins" and "Coins" hold 7 and 1 side by side; if case were ignored, the later write would
    // have replaced the first.
    EXPECT_EQ(reopened.GetInt("Coins", 50000), 1);
    EXPECT_EQ(reopened.GetString("lastDbUpdate", "0"), "61");
    // A value written as a string can be read as a number when its text is one.
    EXPECT_EQ(reopened.GetInt("lastDbUpdate", 0), 61);
    EXPECT_FALSE(reopened.GetBool("MusicOn", true));
}

// A damaged store is refused when it opens, before the game has read any value from it, and
// the file is left as it was.
TEST(SettingsStore, ADamagedFileIsRefusedAtOpening)
{
    struct Case {
        const char* What;
        std::function<void(const std::filesystem::path&)> Damage;
    };
    const Case cases[] = {
        { "not a database",
          [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << std::string(8192, 'x'); } },
        { "a page past the first overwritten",
          [](const std::filesystem::path& file) {
              // Opening for both reading and writing keeps the existing content; out alone would
              // empty the file.
              std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
              // Writes 512 bytes starting 2048 before the end, so the size and the start of the
              // file stay as they were and a check of the header alone would miss the damage.
              out.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) - 2048));
              out << std::string(512, 'x');
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        {
            SettingsStore settings(folder.Path(), "k");
            // Enough values to fill several pages.
            for (int i = 0; i < 400; ++i)
                settings.SetString("key" + std::to_string(i), std::string(40, 'v'));
        }
        const auto file = folder.Path() / SettingsStore::FILE_NAME;
        c.Damage(file);
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The constructor itself must throw, as no value is read here.
        EXPECT_THROW(SettingsStore(folder.Path(), "k"), SqlError);
        std::ifstream again(file, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
    }
}

TEST(SettingsStore, AStoreInMemoryKeepsValuesForItsLifeOnly)
{
    SettingsStore settings = SettingsStore::InMemory("k");
    EXPECT_EQ(settings.GetInt("coins", 50000), 50000);
    settings.SetInt("coins", 7);
    EXPECT_EQ(settings.GetInt("coins", 50000), 7);
    // The first store is still alive with 7 in it, so the default shows that two stores in memory
    // share nothing, even under the same key.
    EXPECT_EQ(SettingsStore::InMemory("k").GetInt("coins", 50000), 50000);
}

}
}
