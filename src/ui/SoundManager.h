#pragma once
#include "core/Subscription.h"
#include "services/SettingsStore.h"

namespace korvel {

class Audio;
class Canvas;

// The background music and the four sound effects, obeying the settings' two switches
// ("MusicOn", "SoundOn"), which are read at every call. Every button's tap plays the click.
class SoundManager {
public:
    static constexpr const char* MUSIC = "music";
    static constexpr const char* BUTTON_CLICK = "click";
    static constexpr const char* PLAYER_WOOSH = "playerWhoosh";
    static constexpr const char* PACK_WOOSH = "packWhoosh";
    static constexpr const char* CHEER = "cheer";

    SoundManager(SettingsStore& settings, Audio& audio, Canvas& canvas);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    static SoundManager* Instance() { return _instance; }

    // Starts the music from its beginning when "MusicOn" is set, else stops it.
    void ToggleBackgroundMusic();
    void PlayButtonSound();
    void PlayPlayerSound();
    void PlayPackSound();
    void PlayCheerSound();

private:
    void PlayEffect(const char* name);

    static SoundManager* _instance;

    SettingsStore& _settings;
    Audio& _audio;
    Subscription _buttonClicks;
};

}
