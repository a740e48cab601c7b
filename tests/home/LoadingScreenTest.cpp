#include "home/HomeWorld.h"

#include "data/SaveSnapshot.h"
#include "engine/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace korvel {
namespace {

TEST(LoadingScreenTest, TheLogoGrowsWhileTheGameLoadsThenTheMainMenuTakesOver)
{
    LogCapture log;
    HomeWorld world;
    HomeRun& run = world.Run();
    auto& logo = *run.Preload.FindAs<Image>("_logo");
    EXPECT_TRUE(log.Contains("Game started..."));
    EXPECT_TRUE(run.Preload.ActiveSelf());
    ASSERT_TRUE(run.RunUntil([&] { return run.Database.Loaded(); }));
    EXPECT_TRUE(run.Preload.ActiveSelf()) << "it stays until the logo has grown";
    EXPECT_LT(logo.Scale().X, PreloadController::LOGO_SCALE);

    ASSERT_TRUE(run.RunToMainMenu());
    EXPECT_FLOAT_EQ(logo.Scale().X, PreloadController::LOGO_SCALE);
    EXPECT_FALSE(run.Preload.ActiveSelf());
    EXPECT_GE(run.Engine.GetClock().Now(), PreloadController::LOGO_SECONDS);
    EXPECT_EQ(run.Script("view\n"), "view MainMenuView\npanel ChangeClubNamePanel\n");
    EXPECT_TRUE(log.Contains("Initializing UI"));
    EXPECT_TRUE(log.Contains("MainMenuView is showing!"));
}

// The logo moves from the first frame: the files are opened and read beside the frame loop,
// and the balance the top menu starts from is read once the settings store is open.
TEST(LoadingScreenTest, TheLogoGrowsFromTheFirstFrameOfASecondStartWithTheStoredBalance)
{
    HomeWorld world;
    ASSERT_TRUE(world.Run().RunToMainMenu());
    world.Run().Game.AddCoins(1234);
    const int stored = world.Run().Game.Coins();
    world.End();

    HomeRun& run = world.Start();
    auto& logo = *run.Preload.FindAs<Image>("_logo");
    const float before = logo.Scale().X;
    run.World.StepFrame();
    EXPECT_GT(logo.Scale().X, before);
    ASSERT_TRUE(run.RunToMainMenu());
    EXPECT_EQ(run.Game.Coins(), stored);
    EXPECT_EQ(run.Find<RichText>("TopMenu/CoinsText").Text(), CoinsText(stored));
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the next start shows for each file of a player's folder that cannot be read: the
// game's own content is restored from the package and the game starts; the player's own files
// (the save, the settings store), when no copy of them is kept, are left as they are and the
// error screen says which, instead of the window closing before anything is shown or a new club
// starting over the saved one.
TEST(LoadingScreenTest, AFileThatCannotBeReadIsSaidOrRestored)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* What;
        std::function<void(const fs::path& folder)> Damage;
        const char* Detail; // empty: the game starts
    };
    auto garbage = [](const char* name) {
        return [name](const fs::path& folder) {
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
        };
    };
    const Case cases[] = {
        { "a damaged working catalogue", garbage(DatabaseManager::INFO_DB), "" },
        { "a damaged save", garbage(DatabaseManager::SAVED_DB), "saved23.db: cannot be read with the key" },
        { "a damaged settings store", garbage(SettingsStore::FILE_NAME), "settings.db: cannot be read with the key" },
        { "an empty settings store beside a saved club",
          [](const fs::path& folder) { fs::resize_file(folder / SettingsStore::FILE_NAME, 0); },
          "settings.db: the file is empty while a club is saved beside it" },
        { "a settings store that cannot be opened",
          [](const fs::path& folder) {
              fs::remove(folder / SettingsStore::FILE_NAME);
              fs::create_directory(folder / SettingsStore::FILE_NAME);
          },
          "settings.db: cannot open" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        HomeWorld world;
        ASSERT_TRUE(world.Run().RunToMainMenu());
        // As if the content were a download: only a fallback restores the packaged copy then.
        Set(world.Run().Settings, SettingsKeys::LAST_DB_UPDATE, std::to_string(config::APP_VERSION + 1));
        world.End();
        // Without a kept copy: one would be restored instead (RestoredSaveTest).
        fs::remove_all(world.Folder() / SaveSnapshot::FOLDER);
        c.Damage(world.Folder());
        std::map<std::string, std::string> before;
        for (const char* name : { DatabaseManager::SAVED_DB, SettingsStore::FILE_NAME })
            if (fs::is_regular_file(world.Folder() / name))
                before[name] = ReadAll(world.Folder() / name);

        LogCapture log;
        HomeRun& run = world.Start();
        if (*c.Detail == '\0') {
            ASSERT_TRUE(run.RunToMainMenu());
            EXPECT_EQ(run.Script("view\n"), "view MainMenuView\n");
            EXPECT_TRUE(log.Contains("the working content databases cannot be used"));
            continue;
        }
        run.Engine.Advance(3.0);
        EXPECT_TRUE(run.Preload.ActiveSelf());
        EXPECT_TRUE(run.Preload.FindChild("_errorScreen")->ActiveSelf());
        EXPECT_EQ(run.Script("text PreloadController/_errorScreen/_titleText\ntext PreloadController/_errorScreen/_messageText\n"
                             "view\n"),
                  std::string("PreloadController/_errorScreen/_titleText = \"THE GAME CANNOT START\"\n")
                      + "PreloadController/_errorScreen/_messageText = \"" + PreloadController::CLUB_DATA_ADVICE + "\"\n"
                      + "view none\n");
        const std::string detail = run.Find<RichText>("PreloadController/_errorScreen/_descriptionText").Text();
        EXPECT_TRUE(detail.starts_with(c.Detail)) << detail;
        EXPECT_FALSE(log.Contains("Copied to: ")) << "nothing is replaced";
        world.End();
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(ReadAll(world.Folder() / name), bytes) << name << " must stay as it was";
    }
}

// An empty settings file without a saved club is a first start cut short: the game starts as
// a new club.
TEST(LoadingScreenTest, AnEmptySettingsStoreOnAFirstStartIsANewClub)
{
    TempFolder folder;
    std::ofstream(folder.Path() / SettingsStore::FILE_NAME, std::ios::binary);
    GameWorld world(GameWorldOptions { .PersistentFolder = folder.Path(),
                                       .PackageFolder = HomePackage(),
                                       .RandomSeed = 7,
                                       .GameServices = GameWorldOptions::GameServicesChoice::None });
    ASSERT_TRUE(world.RunToMainMenu());
    EXPECT_EQ(world.Script("view\n"), "view MainMenuView\npanel ChangeClubNamePanel\n");
}

}
}
