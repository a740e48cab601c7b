/*
 * Puts the settings' switches in front of the audio: each effect goes through PlayEffect, which
 * drops it when sounds are off. Music is different, as a changed switch takes effect only when
 * ToggleBackgroundMusic is called.
 */
#include "ui/SoundManager.h"

#include "data/SettingsKeys.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"

namespace korvel {

SoundManager* SoundManager::_instance = nullptr;

SoundManager::SoundManager(SettingsStore& settings, Audio& audio, Canvas& canvas) : _settings(settings), _audio(audio)
{
    _instance = this;
    // The callback captures this, so the subscription is a member and goes with the manager.
    _buttonClicks = canvas.ButtonClicked.Subscribe([this](Button&) { PlayButtonSound(); });
}

SoundManager::~SoundManager()
{
    // A manager made later may have taken the instance over; its pointer must survive this one's
    // end.
    if (_instance == this)
        _instance = nullptr;
}

void SoundManager::ToggleBackgroundMusic()
{
    if (Get(_settings, SettingsKeys::MUSIC_ON))
        _audio.PlayMusic(MUSIC);
    else
        _audio.StopMusic();
}

void SoundManager::PlayButtonSound()
{
    PlayEffect(BUTTON_CLICK);
}
void SoundManager::PlayPlayerSound()
{
    PlayEffect(PLAYER_WOOSH);
}
void SoundManager::PlayPackSound()
{
    PlayEffect(PACK_WOOSH);
}
void SoundManager::PlayCheerSound()
{
    PlayEffect(CHEER);
}

void SoundManager::PlayEffect(const char* name)
{
    if (Get(_settings, SettingsKeys::SOUND_ON))
        _audio.PlayEffect(name);
}

}
