/*
 * Drives a silent Audio through music and effect calls and reads back what it recorded. The music
 * history takes each real start and stop in order, while the playing state and the music's name
 * are kept apart from it. A second test overfills both histories to check their bound.
 */
#include "engine/Audio.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace korvel {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in korvel beside Audio;
// inside the unnamed namespace it would not be found.
void PrintTo(const Audio::MusicChange& change, std::ostream* out)
{
    *out << (change.What == Audio::MusicChange::Kind::Started ? "started " : "stopped ") << change.Name;
}

namespace {

using Kind = Audio::MusicChange::Kind;

TEST(AudioTest, SilentRunsRecordTheMusicAsWellAsTheEffects)
{
    TempFolder sounds;
    Audio audio(sounds.Path(), Audio::Output::Silent);
    ASSERT_TRUE(audio.Silent());
    EXPECT_EQ(audio.Music(), "");

    audio.StopMusic();
    EXPECT_TRUE(audio.MusicChanges().empty()) << "stopping what is not playing changes nothing";
    audio.PlayMusic("music");
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.Music(), "music");
    audio.PlayMusic("music");
    audio.StopMusic();
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.Music(), "music") << "the name of the stopped music stays";
    audio.PlayMusic("anthem");
    audio.PlayEffect("click");

    // Seven music calls leave four entries: the stop before the first start and the second stop in
    // a row record nothing.
    EXPECT_EQ(
        audio.MusicChanges(),
        (std::vector<Audio::MusicChange> {
            { Kind::Started, "music" }, { Kind::Started, "music" }, { Kind::Stopped, "music" }, { Kind::Started, "anthem" } }))
        << "starting it again restarts it from the beginning";
    EXPECT_EQ(audio.PlayedEffects(), (std::vector<std::string> { "click" }));
}

TEST(AudioTest, HistoriesStayBoundedAndKeepTheLatest)
{
    TempFolder sounds;
    Audio audio(sounds.Path(), Audio::Output::Silent);
    // Three times the bound plus 7 makes the histories drop entries repeatedly and end away from a
    // multiple of the bound.
    const std::size_t plays = Audio::MAX_HISTORY * 3 + 7;
    for (std::size_t i = 0; i < plays; ++i) {
        const std::string name = "sound" + std::to_string(i);
        audio.PlayEffect(name);
        audio.PlayMusic(name);
    }
    EXPECT_LE(audio.PlayedEffects().size(), Audio::MAX_HISTORY);
    EXPECT_LE(audio.MusicChanges().size(), Audio::MAX_HISTORY);
    const std::string last = "sound" + std::to_string(plays - 1);
    EXPECT_EQ(audio.PlayedEffects().back(), last);
    EXPECT_EQ(audio.MusicChanges().back(), (Audio::MusicChange { Kind::Started, last }));
    EXPECT_EQ(audio.MusicChanges().front().Name, audio.PlayedEffects().front()) << "both histories drop the oldest first";
}

}
}
