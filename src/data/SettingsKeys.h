#pragma once
#include "services/SettingsStore.h"

namespace korvel {

// Every key of the settings store with its type and the value a read gives when it is
// absent. Keys are case-sensitive. The achievement counters are named by their category
// (AchievementsManager), so they are not listed here.
struct IntKey {
    const char* Name;
    int Default;
};
struct TextKey {
    const char* Name;
    const char* Default;
};
struct SwitchKey {
    const char* Name;
    bool Default;
};

namespace SettingsKeys {
inline constexpr IntKey COINS { "coins", 50000 };
inline constexpr TextKey CLUB_NAME { "clubName", "korvel fc" };
inline constexpr SwitchKey FIRST_START_GAME { "firstStartGame", false };
inline constexpr SwitchKey MUSIC_ON { "MusicOn", true };
inline constexpr SwitchKey SOUND_ON { "SoundOn", true };
inline constexpr TextKey LAST_DB_UPDATE { "lastDbUpdate", "0" };
inline constexpr IntKey SEED { "Seed", 1234 };
inline constexpr IntKey LAST_SEED { "LastSeed", 0 };
inline constexpr IntKey DAY_OF_YEAR { "DayOfYear", 0 };
inline constexpr IntKey DATE_OF_WEEK { "DateOfWeek", 0 };
inline constexpr IntKey CURRENT_HOUR { "CurrentHour", 0 };
inline constexpr IntKey DECOY_CARDS { "DecoyCards", 0 };
inline constexpr IntKey KORVEL_PACK_OPEN_NUM { "KorvelPackOpenNum", 0 };
inline constexpr IntKey KORVEL_PACK_OPEN_DAY { "KorvelPackOpenDay", 0 };
inline constexpr IntKey TIMES_PLAYED { "timesPlayed", 0 };
inline constexpr IntKey TIMES_MATCH_PLAYED { "timesMatchPlayed", 0 };
inline constexpr IntKey TIMES_PLAYED_MINIGAME { "timesPlayedMinigame", 0 };
inline constexpr IntKey GIFT_DAY { "giftDay", -1 };
inline constexpr IntKey CURRENT_GIFT_DAY { "currentGiftDay", 0 };

// A tap during a walkout jumps to its end, and cards below the full walkout show at once.
inline constexpr SwitchKey QUICK_REVEAL { "QuickReveal", false };
// Chemistry in colours that read for the common colour-vision deficiencies.
inline constexpr SwitchKey COLOR_BLIND_ON { "ColorBlindOn", false };

}

inline int Get(const SettingsStore& settings, IntKey key)
{
    return settings.GetInt(key.Name, key.Default);
}
inline std::string Get(const SettingsStore& settings, TextKey key)
{
    return settings.GetString(key.Name, key.Default);
}
inline bool Get(const SettingsStore& settings, SwitchKey key)
{
    return settings.GetBool(key.Name, key.Default);
}
inline void Set(SettingsStore& settings, IntKey key, int value)
{
    settings.SetInt(key.Name, value);
}
inline void Set(SettingsStore& settings, TextKey key, std::string_view value)
{
    settings.SetString(key.Name, value);
}
inline void Set(SettingsStore& settings, SwitchKey key, bool value)
{
    settings.SetBool(key.Name, value);
}

// Reads a text key that holds a whole number ("lastDbUpdate"); a malformed value reads as 0.
int GetWholeNumber(const SettingsStore& settings, TextKey key);

}
