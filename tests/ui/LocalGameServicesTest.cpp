// The game-services stand-in the achievements unlock through.
#include "services/LocalGameServices.h"

#include "config/BuildConfig.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

TEST(LocalGameServicesTest, UnlocksAreKeptInAFileOncePerName)
{
    TempFolder folder;
    SettingsStore settings(folder.Path(), config::DATABASE_KEY);
    settings.SetString(LocalGameServices::USER_KEY, "Ana");
    {
        // The inner scope ends this service before the file is read and a second one is built, so
        // the second can know the names only from what was stored.
        LocalGameServices services(settings, folder.Path());
        EXPECT_TRUE(services.IsSignedIn());
        EXPECT_EQ(services.UserName(), "Ana");
        services.UnlockAchievement("Open10Packs");
        services.UnlockAchievement("Open10Packs");
        // The file holds one name per line, so this one would come back as two, "bad" and "name".
        // It is refused and leaves no trace in the file.
        services.UnlockAchievement("bad\nname");
        services.UnlockAchievement("Win1Match");
    }
    std::ifstream file(folder.Path() / LocalGameServices::UNLOCKS_FILE);
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "Open10Packs\nWin1Match\n");

    LocalGameServices again(settings, folder.Path());
    EXPECT_EQ(again.Unlocked(), (std::set<std::string> { "Open10Packs", "Win1Match" })) << "a later run knows them";
}

TEST(LocalGameServicesTest, AnEmptyNameIsSignedOutAndUnlocksNothing)
{
    TempFolder folder;
    SettingsStore settings(folder.Path(), config::DATABASE_KEY);
    settings.SetString(LocalGameServices::USER_KEY, "");
    LocalGameServices services(settings, folder.Path());
    EXPECT_FALSE(services.IsSignedIn());
    // While signed out the call has no effect: no name is kept in memory, and the unlocks file is
    // not even created.
    services.UnlockAchievement("Open10Packs");
    EXPECT_TRUE(services.Unlocked().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / LocalGameServices::UNLOCKS_FILE));
}

}
}
