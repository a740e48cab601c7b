#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace korvel {

// Music and sound effects by name from the package's sounds/ folder (name.wav or name.ogg).
// Each effect has its own voice: playing it again starts it from the beginning. Silent (no
// device opened) in headless runs or when there is no sound device; what would have played
// is recorded either way.
class Audio {
public:
    enum class Output { Device, Silent };
    // Entries kept in each of the histories (PlayedEffects, MusicChanges).
    static constexpr std::size_t MAX_HISTORY = 512;

    // One start or stop of the music, as MusicChanges records it.
    struct MusicChange {
        enum class Kind { Started, Stopped };
        Kind What;
        std::string Name;
        bool operator==(const MusicChange&) const = default;
    };

    Audio(std::filesystem::path soundsFolder, Output output);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Starts the music from its beginning, looping.
    void PlayMusic(const std::string& name);
    void StopMusic();
    bool MusicPlaying() const { return _musicPlaying; }
    // The music last started, playing or stopped since (empty before any).
    const std::string& Music() const { return _musicName; }
    void PlayEffect(const std::string& name);

    bool Silent() const { return !_open; }
    // The effects played lately (up to MAX_HISTORY), oldest first.
    const std::vector<std::string>& PlayedEffects() const { return _played; }
    // Every start of the music and every stop of a playing one, lately (up to MAX_HISTORY),
    // oldest first.
    const std::vector<MusicChange>& MusicChanges() const { return _musicChanges; }

private:
    std::filesystem::path Find(const std::string& name) const;
    Mix_Chunk* Effect(const std::string& name);

    std::filesystem::path _folder;
    bool _open = false;
    Mix_Music* _music = nullptr;
    std::string _musicName;
    bool _musicPlaying = false;
    std::map<std::string, Mix_Chunk*> _effects;
    std::map<std::string, int> _voices;
    std::vector<std::string> _played;
    std::vector<MusicChange> _musicChanges;
    std::vector<std::string> _missing;
};

}
