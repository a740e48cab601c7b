/*
 * Writes float samples as a 16-bit PCM WAV file and reads back the format and duration of such
 * files. Write builds the header and data in memory before it opens the path, while ReadInfo loads
 * the whole file and walks its chunks. The Put and Get helpers handle single bytes, lowest first,
 * so the result does not depend on the byte order of the machine.
 */
#include "art/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace korvel {

namespace {
void Put16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t Get32(const unsigned char* p)
{
    // The top byte is made unsigned before the shift, since shifting it as an int could reach the
    // sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Get16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}

void WavFile::Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate)
{
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file, hence 36 and not 44.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, followed by bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float sample : samples) {
        // Clamping comes first because a louder value would not fit into 16 bits; 1 becomes 32767
        // and -1 becomes -32767.
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(value));
    }
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

WavFile::Info WavFile::ReadInfo(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The length is tested before the bytes are compared. A file that cannot be opened reads as
    // empty and ends here as well.
    if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path.string() + " is not a WAV file");
    Info info;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Get32(data + at + 4);
        const unsigned char* body = data + at + 8;
        // A chunk that claims more bytes than remain ends the walk, which leads to the exception
        // at the bottom.
        if (at + 8 + size > bytes.size())
            break;
        if (std::memcmp(data + at, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(body) != 1)
                throw std::runtime_error(path.string() + " is not PCM");
            info.Channels = Get16(body + 2);
            info.SampleRate = static_cast<int>(Get32(body + 4));
            info.BitsPerSample = Get16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(data + at, "data", 4) == 0 && haveFormat && info.Channels > 0 && info.BitsPerSample > 0) {
            // With 16-bit stereo at 44100 Hz, 176400 bytes make 1 second.
            info.Seconds = static_cast<double>(size) / (info.SampleRate * info.Channels * (info.BitsPerSample / 8));
            return info;
        }
        // Chunks are padded to an even length, so one of 5 bytes moves at by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(path.string() + " has no PCM format and data chunks");
}

}
