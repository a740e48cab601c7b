#include "home/HomeWorld.h"

#include "engine/Image.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST(LoadingScreenTest, DataThatCannotBeReadIsSaidInsteadOfWaitingForEver)
{
    // A damaged content database in the player's folder: it is the working copy the game opens.
    HomeWorld world;
    ASSERT_TRUE(world.Run().RunToMainMenu());
    const int version = config::APP_VERSION;
    Set(world.Run().Settings, SettingsKeys::LAST_DB_UPDATE, std::to_string(version));
    std::ofstream(world.Folder() / DatabaseManager::INFO_DB, std::ios::binary | std::ios::trunc) << "not a database at all";

    HomeRun& run = world.Start();
    ASSERT_TRUE(run.RunUntil([&] { return !run.Database.LoadError().empty(); }));
    run.Engine.Advance(3.0);
    EXPECT_TRUE(run.Preload.ActiveSelf());
    EXPECT_TRUE(run.Preload.FindChild("_errorScreen")->ActiveSelf());
    EXPECT_EQ(run.Script("text PreloadController/_errorScreen/_titleText\nview\n"),
              "PreloadController/_errorScreen/_titleText = \"THE GAME CANNOT START\"\nview none\n");
}

}
}
