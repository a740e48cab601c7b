/*
 * Taps its way through the settings panel of a started game and checks what a tap leaves behind:
 * the stored setting, the button's opacity, the music and click effects, or the line logged for a
 * link. OpenSettings starts a run on the given world and leaves the panel open, and a second call
 * on the same world is the next run, which must show what the run before it stored. Each test
 * makes its own HomeWorld, so no switch carries over from one test to another.
 */
#include "home/HomeWorld.h"

#include "home/SettingsPanel.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// The main menu with the settings panel open.
HomeRun& OpenSettings(HomeWorld& world)
{
    HomeRun& run = world.Start();
    EXPECT_TRUE(run.RunToMainMenu());
    // The club name panel is closed first, since the check below wants the settings panel to be
    // the only one open. The waits give each panel time to finish closing or opening before the
    // next step.
    run.Script("tap ChangeClubNamePanel/_closeButton\nwait 0.3\ntap TopMenu/RightButton\nwait 0.3\n");
    EXPECT_EQ(run.UI()->OpenPanelNames(), std::vector<std::string> { "SettingsPanel" });
    return run;
}

TEST(SettingsPanelTest, TheSwitchesToggleAndAreDrawnFromTheSettings)
{
    HomeWorld world;
    HomeRun* run = &OpenSettings(world);
    Audio* audio = &run->Engine.Sound();
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_musicButton").Opacity(), 1.0f) << "a fresh install has both on";
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_soundButton").Opacity(), 1.0f);
    EXPECT_TRUE(audio->MusicPlaying());

    run->Script("tap SettingsPanel/_musicButton\n");
    EXPECT_FALSE(Get(run->Settings, SettingsKeys::MUSIC_ON));
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_musicButton").Opacity(), SettingsPanel::OFF_OPACITY);
    EXPECT_FALSE(audio->MusicPlaying());
    run->Script("tap SettingsPanel/_musicButton\n");
    EXPECT_TRUE(Get(run->Settings, SettingsKeys::MUSIC_ON));
    EXPECT_TRUE(audio->MusicPlaying());

    // The baseline is taken while sound is still on. Switching it off adds no click, and neither
    // do the two music taps after it, which also leave the music on again.
    const std::size_t clicks = audio->PlayedEffects().size();
    run->Script("tap SettingsPanel/_soundButton\n");
    EXPECT_FALSE(Get(run->Settings, SettingsKeys::SOUND_ON));
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_soundButton").Opacity(), SettingsPanel::OFF_OPACITY);
    run->Script("tap SettingsPanel/_musicButton\ntap SettingsPanel/_musicButton\n");
    EXPECT_EQ(audio->PlayedEffects().size(), clicks) << "the click comes after the tap's own work: none once off";
    run->Script("tap SettingsPanel/_soundButton\n");
    EXPECT_EQ(audio->PlayedEffects().size(), clicks + 1) << "switched back on, the same tap clicks";
    run->Script("tap SettingsPanel/_soundButton\n");

    // The next run draws the switches from the settings and starts without music.
    run->Script("tap SettingsPanel/_musicButton\n");
    // From here on `run` is the new run. `audio` was taken from the one before and is not used
    // again.
    run = &OpenSettings(world);
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_musicButton").Opacity(), SettingsPanel::OFF_OPACITY);
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_soundButton").Opacity(), SettingsPanel::OFF_OPACITY);
    EXPECT_FALSE(run->Engine.Sound().MusicPlaying());
}

TEST(SettingsPanelTest, TheColourBlindSwitchStartsOffAndIsKeptForTheNextRun)
{
    HomeWorld world;
    HomeRun* run = &OpenSettings(world);
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_colorBlindButton").Opacity(), SettingsPanel::OFF_OPACITY);
    EXPECT_EQ(run->Find<RichText>("SettingsPanel/_colorBlindButton/state").Text(), "OFF");
    run->Script("tap SettingsPanel/_colorBlindButton\n");
    EXPECT_TRUE(Get(run->Settings, SettingsKeys::COLOR_BLIND_ON));
    EXPECT_EQ(run->Find<RichText>("SettingsPanel/_colorBlindButton/state").Text(), "ON");

    // Full opacity after a restart can only come from the stored setting, as this switch starts
    // dimmed.
    run = &OpenSettings(world);
    EXPECT_FLOAT_EQ(run->Find("SettingsPanel/_colorBlindButton").Opacity(), 1.0f);
    run->Script("tap SettingsPanel/_colorBlindButton\n");
    EXPECT_FALSE(Get(run->Settings, SettingsKeys::COLOR_BLIND_ON));
}

TEST(SettingsPanelTest, TheLinksOpenInTheBrowserAndTheButtonsClose)
{
    HomeWorld world;
    HomeRun& run = OpenSettings(world);
    LogCapture log;
    const std::vector<std::pair<const char*, const char*>> links { { "facebookButton", config::FACEBOOK_URL },
                                                                   { "instagramButton", config::INSTAGRAM_URL },
                                                                   { "discordButton", config::DISCORD_URL },
                                                                   { "privacyPolicyButton", config::PRIVACY_POLICY_URL } };
    for (const auto& [button, url] : links) {
        run.Script(std::string("tap SettingsPanel/") + button + "\n");
        EXPECT_TRUE(log.Contains(std::string("Opening link: ") + url)) << button;
    }
    for (const char* button : { "_closeButton", "_backgroundButton" }) {
        run.Script(std::string("tap SettingsPanel/") + button + "\nwait 0.3\n");
        EXPECT_TRUE(run.UI()->OpenPanelNames().empty()) << button;
        // Opened again so that the next button in the list has a panel to close.
        run.Script("tap TopMenu/RightButton\nwait 0.3\n");
    }
}

TEST(SettingsPanelTest, OpenedAgainWhileClosingTheSwitchTogglesOnce)
{
    HomeWorld world;
    HomeRun& run = OpenSettings(world);
    // The 0.05 wait is far shorter than the 0.3 given to a finished close, so the second tap
    // reaches a panel still on its way out. If opening it again hooked up the buttons twice, one
    // tap would switch the music off and on again, and the setting would still read true.
    run.Script("tap SettingsPanel/_closeButton\nwait 0.05\ntap TopMenu/RightButton\nwait 0.3\n");
    ASSERT_EQ(run.UI()->OpenPanelNames(), std::vector<std::string> { "SettingsPanel" });
    run.Script("tap SettingsPanel/_musicButton\n");
    EXPECT_FALSE(Get(run.Settings, SettingsKeys::MUSIC_ON)) << "one tap, one toggle";
}

}
}
