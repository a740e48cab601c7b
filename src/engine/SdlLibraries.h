#pragma once

namespace korvel {

// Starts SDL and its image and font libraries for as long as it lives; the video and audio
// subsystems only when asked, so headless runs need no display nor sound device.
class SdlLibraries {
public:
    enum class Devices { None, VideoAndAudio, Video, Audio };

    explicit SdlLibraries(Devices devices = Devices::None);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Audio() const { return _audio; }

private:
    bool _video = false;
    bool _audio = false;
};

}
