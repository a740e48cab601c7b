#pragma once
#include <filesystem>
#include <vector>

namespace korvel {

// 16-bit PCM WAV files, the form every SDL_mixer build plays.
class WavFile {
public:
    struct Info {
        int SampleRate = 0;
        int Channels = 0;
        int BitsPerSample = 0;
        double Seconds = 0;
    };

    // Writes interleaved samples (-1 to 1; louder values are clipped). Throws
    // std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate);
    // Reads the header of a PCM WAV file. Throws std::runtime_error when it is not one.
    static Info ReadInfo(const std::filesystem::path& path);
};

}
