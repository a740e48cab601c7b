#pragma once
#include <vector>

namespace korvel {

// The game's sounds, synthesised: a music loop and the four effects. Deterministic, so every
// build writes the same files.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    struct Sound {
        std::vector<float> Samples; // interleaved
        int Channels = 1;
    };

    // A button tap: a short soft tick.
    static Sound Click();
    // A card sliding in: filtered noise sweeping up and down.
    static Sound PlayerWhoosh();
    // A pack tearing open: a lower, longer sweep ending in a shimmer.
    static Sound PackWhoosh();
    // A stadium crowd cheering.
    static Sound Cheer();
    // Sixteen seconds of bright chords, arpeggio, bass and light drums that loop seamlessly.
    static Sound MusicLoop();
};

}
