/*
 * Checks that music and effects obey the stored settings at the moment of each call. The engine's
 * audio keeps the names of the effects it played, so the test reads a growing list to see which
 * calls got through.
 */
#include "ui/NavigationWorld.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(SoundManagerTest, TheSwitchesAreReadAtEveryCall)
{
    NavigationWorld world;
    Audio& audio = world.Engine.Sound();
    auto& button = world.Engine.Root().Add<Button>("button");

    world.Sound.ToggleBackgroundMusic();
    EXPECT_TRUE(audio.MusicPlaying()) << "music is on by default";
    EXPECT_EQ(audio.Music(), SoundManager::MUSIC);
    // Changing the setting alone is not what is checked: the next toggle call reads it and stops
    // the music.
    Set(world.Settings, SettingsKeys::MUSIC_ON, false);
    world.Sound.ToggleBackgroundMusic();
    EXPECT_FALSE(audio.MusicPlaying());

    // Every button clicks, through the engine's button hook; the switch is read each time.
    button.Click();
    EXPECT_EQ(audio.PlayedEffects(), (std::vector<std::string> { SoundManager::BUTTON_CLICK }));
    Set(world.Settings, SettingsKeys::SOUND_ON, false);
    button.Click();
    world.Sound.PlayCheerSound();
    // Still the one click from before: neither the second click nor the cheer was played or kept
    // for later.
    EXPECT_EQ(audio.PlayedEffects().size(), 1u);
    Set(world.Settings, SettingsKeys::SOUND_ON, true);
    world.Sound.PlayPlayerSound();
    world.Sound.PlayPackSound();
    world.Sound.PlayCheerSound();
    EXPECT_EQ(audio.PlayedEffects(),
              (std::vector<std::string> { SoundManager::BUTTON_CLICK, SoundManager::PLAYER_WOOSH, SoundManager::PACK_WOOSH,
                                          SoundManager::CHEER }));
}

}
}
