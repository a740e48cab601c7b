#include "services/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(reopened.GetInt("Coins", 50000), 1);
    EXPECT_EQ(reopened.GetString("lastDbUpdate", "0"), "61");
    EXPECT_EQ(reopened.GetInt("lastDbUpdate", 0), 61);
    EXPECT_FALSE(reopened.GetBool("MusicOn", true));
}

}
}
