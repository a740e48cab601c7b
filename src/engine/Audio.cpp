/*
 * Plays music and effects through SDL_mixer, loading each file when its name is first needed.
 * Requests are recorded before the device is checked, so the histories and the music state also
 * work while _open is false. Loaded effects stay cached until destruction, but only one piece of
 * music is held at a time.
 */
#include "engine/Audio.h"

#include "core/Log.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace korvel {

namespace {
// A bounded history: a long session must not grow it without end.
template <typename Entry>
void Remember(std::vector<Entry>& history, Entry entry)
{
    // At 512 entries the oldest 256 go, so the next one makes 257 and the costly shift happens
    // once in 256 additions.
    if (history.size() >= Audio::MAX_HISTORY)
        history.erase(history.begin(), history.begin() + Audio::MAX_HISTORY / 2);
    history.push_back(std::move(entry));
}
}

Audio::Audio(std::filesystem::path soundsFolder, Output output) : _folder(std::move(soundsFolder))
{
    if (output == Output::Silent)
        return;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("No sound device, playing silently: ") + Mix_GetError());
        return;
    }
    _open = true;
}

Audio::~Audio()
{
    // Without a device nothing was ever loaded. Otherwise playback stops before its data is freed,
    // and the device closes last.
    if (!_open)
        return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (_music)
        Mix_FreeMusic(_music);
    for (auto& [name, chunk] : _effects)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

std::filesystem::path Audio::Find(const std::string& name) const
{
    // A .wav wins over an .ogg of the same name.
    for (const char* extension : { ".wav", ".ogg" }) {
        std::error_code error;
        auto file = _folder / (name + extension);
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

void Audio::PlayMusic(const std::string& name)
{
    // Must be worked out before _musicName changes. A failed load leaves _music null, so the same
    // name is tried again next time.
    const bool loaded = _music && name == _musicName;
    _musicName = name;
    _musicPlaying = true;
    Remember(_musicChanges, MusicChange { MusicChange::Kind::Started, name });
    if (!_open)
        return;
    if (!loaded) {
        if (_music)
            Mix_FreeMusic(_music);
        const auto file = Find(name);
        _music = file.empty() ? nullptr : Mix_LoadMUS(file.string().c_str());
        if (!_music) {
            Log::Error("Music not found: " + name);
            return;
        }
    }
    Mix_PlayMusic(_music, -1);
}

void Audio::StopMusic()
{
    if (_musicPlaying)
        Remember(_musicChanges, MusicChange { MusicChange::Kind::Stopped, _musicName });
    _musicPlaying = false;
    if (_open)
        Mix_HaltMusic();
}

Mix_Chunk* Audio::Effect(const std::string& name)
{
    if (auto it = _effects.find(name); it != _effects.end())
        return it->second;
    const auto file = Find(name);
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.string().c_str());
    // A missing name is logged once, though its file is looked for again at each request.
    if (!chunk && std::find(_missing.begin(), _missing.end(), name) == _missing.end()) {
        _missing.push_back(name);
        Log::Error("Sound not found: " + name);
    }
    if (chunk)
        _effects.emplace(name, chunk);
    return chunk;
}

void Audio::PlayEffect(const std::string& name)
{
    Remember(_played, name);
    if (!_open)
        return;
    Mix_Chunk* chunk = Effect(name);
    if (!chunk)
        return;
    auto voice = _voices.find(name);
    if (voice == _voices.end()) {
        // Channels are numbered in order of first play: the third effect gets channel 2 and needs
        // 3 channels. Passing -1 only asks for the current count, and the maximum keeps the pool
        // from shrinking.
        const int channel = static_cast<int>(_voices.size());
        Mix_AllocateChannels(std::max(Mix_AllocateChannels(-1), channel + 1));
        voice = _voices.emplace(name, channel).first;
    }
    Mix_HaltChannel(voice->second);
    Mix_PlayChannel(voice->second, chunk, 0);
}

}
