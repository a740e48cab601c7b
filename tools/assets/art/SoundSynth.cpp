/*
 * Computes sound effects and a music loop as float samples. The effects shape oscillators and
 * filtered noise with envelopes in a mono buffer, then Normalise sets the level and Edges fades
 * the ends. The music is mixed into a stereo buffer whose writes wrap round, so notes that ring
 * past the end continue at the start. Dice draws are taken in sequence, so adding, removing or
 * moving one changes the noise that follows.
 */
#include "art/SoundSynth.h"

#include "art/IdDice.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {
constexpr double RATE = SoundSynth::SAMPLE_RATE;
constexpr double TAU = 2 * M_PI;

// A state-variable band-pass filter; the centre may move sample by sample.
class BandPass {
public:
    // A higher q means less damping, so a narrower band that rings longer.
    explicit BandPass(double q) : _damping(1.0 / q) { }
    // Advances the filter by one sample, with centre in hertz. The state carries over between
    // calls, so each signal needs a filter of its own.
    double Step(double input, double centre)
    {
        // The cap of RATE / 6, or 7350 Hz, keeps f at no more than 2 * sin(pi / 6) = 1; this kind
        // of filter runs away when f grows too large.
        double f = 2 * std::sin(M_PI * std::min(centre, RATE / 6) / RATE);
        // The order matters: low uses the band value of the previous sample, while high uses the
        // new low.
        _low += f * _band;
        double high = input - _low - _damping * _band;
        _band += f * high;
        return _band;
    }

private:
    double _damping;
    double _low = 0;
    double _band = 0;
};

double Noise(IdDice& dice)
{
    return dice.Unit() * 2 - 1;
}

double NoteFrequency(int midi)
{
    // Note 69 is the A at 440 Hz, and twelve semitones double the frequency: 81 gives 880 Hz and
    // 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Scales so that the loudest sample reaches peak.
void Normalise(std::vector<float>& samples, double peak)
{
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer stays as it is, since scaling it would divide by zero.
    if (loudest > 0)
        for (float& s : samples)
            s = static_cast<float>(s * peak / loudest);
}

// Short fades at both ends so that no effect starts or stops with a click.
void Edges(std::vector<float>& samples, double seconds)
{
    // Half the buffer is the limit, so the two fades never overlap. It counts samples and not
    // frames, which suits the mono effects: 0.0005 s gives n = 22, and the very first and last
    // samples become 0.
    auto n = std::min(samples.size() / 2, static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < n; ++i) {
        float gain = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

// Filtered noise whose centre frequency follows a curve over normalised time.
std::vector<float> Sweep(double seconds, double lowHz, double highHz, double peakAt, uint64_t seed)
{
    IdDice dice("whoosh", seed);
    auto n = static_cast<size_t>(seconds * RATE);
    std::vector<float> out(n);
    BandPass first(2.5), second(2.5);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / n;
        // Climbs evenly from 0 to 1 at peakAt and then falls back towards 0: with peakAt 0.45, t =
        // 0.225 gives 0.5.
        double shape = t < peakAt ? t / peakAt : 1 - (t - peakAt) / (1 - peakAt);
        // Moves by ratio rather than by difference, so equal steps sound like equal intervals.
        // Halfway between 350 and 3200 Hz is about 1058 Hz, not 1775.
        double centre = lowHz * std::pow(highHz / lowHz, shape);
        // The power of 0.7 moves the loudest moment forward from the middle to about t = 0.37.
        double envelope = std::pow(std::sin(M_PI * std::pow(t, 0.7)), 2);
        double x = Noise(dice);
        // Passing the noise through two filters in a row cuts what lies outside the band more
        // sharply than one would.
        out[i] = static_cast<float>(second.Step(first.Step(x, centre), centre) * envelope);
    }
    return out;
}

// A plucked string (Karplus-Strong) added into a stereo loop, wrapping at its end.
void Pluck(std::vector<float>& loop, double start, int midi, double gain, double pan, IdDice& dice)
{
    // The length of the noise line sets the pitch, because the line repeats once per period: note
    // 69 gives 44100 / 440, cut to 100 samples.
    auto period = static_cast<size_t>(RATE / NoteFrequency(midi));
    std::vector<double> line(period);
    for (auto& v : line)
        v = Noise(dice);
    size_t frames = loop.size() / 2;
    auto begin = static_cast<size_t>(start * RATE);
    auto length = static_cast<size_t>(1.2 * RATE);
    double previous = 0;
    for (size_t i = 0; i < length; ++i) {
        // Each slot is played first and then overwritten with its damped value, which is heard one
        // period later.
        size_t at = i % period;
        double value = line[at];
        // Averaging damps the string; the factor sets how fast it rings out.
        line[at] = 0.996 * 0.5 * (value + previous);
        previous = value;
        // A ramp of 2 ms softens the sudden start of the noise.
        double attack = std::min(1.0, i / (0.002 * RATE));
        // A note that outlasts the loop rings on at its start, which hides the seam. The loop must
        // hold at least one frame for the modulo.
        size_t frame = (begin + i) % frames;
        // A pan of 0 plays both sides at full gain; 0.35 gives 0.65 on the left and 1.35 on the
        // right.
        loop[frame * 2] += static_cast<float>(value * gain * attack * (1 - pan));
        loop[frame * 2 + 1] += static_cast<float>(value * gain * attack * (1 + pan));
    }
}

// Mixes one value into both channels, with the same wrapping and panning as Pluck, so callers may
// pass frames beyond the end.
void Add(std::vector<float>& loop, size_t frame, double value, double pan = 0)
{
    size_t frames = loop.size() / 2;
    frame %= frames;
    loop[frame * 2] += static_cast<float>(value * (1 - pan));
    loop[frame * 2 + 1] += static_cast<float>(value * (1 + pan));
}
}

SoundSynth::Sound SoundSynth::Click()
{
    IdDice dice("click");
    auto n = static_cast<size_t>(0.07 * RATE);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        double t = i / RATE;
        // The layers die away at different speeds, with time constants of 7, 16 and 2 ms, so a
        // bright onset gives way to the lower tone.
        double tick = std::sin(TAU * 2100 * t) * std::exp(-t / 0.007);
        double body = std::sin(TAU * 620 * t) * std::exp(-t / 0.016) * 0.8;
        double grit = Noise(dice) * std::exp(-t / 0.002) * 0.3;
        out[i] = static_cast<float>(tick + body + grit);
    }
    Normalise(out, 0.6);
    Edges(out, 0.0005);
    return { out, 1 };
}

SoundSynth::Sound SoundSynth::PlayerWhoosh()
{
    auto out = Sweep(0.55, 350, 3200, 0.45, 1);
    Normalise(out, 0.7);
    Edges(out, 0.005);
    return { out, 1 };
}

SoundSynth::Sound SoundSynth::PackWhoosh()
{
    auto out = Sweep(1.3, 180, 2000, 0.55, 2);
    // The shimmer: a rising arpeggio of bell tones as the pack opens.
    const int NOTES[] = { 84, 88, 91, 96 };
    for (int k = 0; k < 4; ++k) {
        double start = 0.62 + k * 0.07;
        // The bells enter at 0.62, 0.69, 0.76 and 0.83 s, and each runs to the end of the buffer,
        // so they overlap.
        for (size_t i = static_cast<size_t>(start * RATE); i < out.size(); ++i) {
            double t = i / RATE - start;
            double f = NoteFrequency(NOTES[k]);
            // The upper partial at 2.76 times the pitch is not a whole multiple, which gives the
            // metallic colour of a bell.
            double bell = (std::sin(TAU * f * t) + 0.35 * std::sin(TAU * f * 2.76 * t)) * std::exp(-t / 0.22);
            out[i] += static_cast<float>(bell * 0.012);
        }
    }
    Normalise(out, 0.7);
    Edges(out, 0.005);
    return { out, 1 };
}

SoundSynth::Sound SoundSynth::Cheer()
{
    IdDice dice("cheer");
    const double SECONDS = 3.2;
    auto n = static_cast<size_t>(SECONDS * RATE);
    std::vector<float> out(n, 0.0f);
    // Full level lasts from 0.35 s to 1.8 s, followed by a straight fall to zero at 3.2 s: at 2.5
    // s the release is 0.7 / 1.4 = 0.5.
    auto swell = [&](double t) {
        double attack = std::min(1.0, t / 0.35);
        double release = t > SECONDS - 1.4 ? std::max(0.0, (SECONDS - t) / 1.4) : 1.0;
        return attack * release;
    };
    // The roar: broad noise in the voice band.
    BandPass roarLow(0.8), roarHigh(0.8);
    for (size_t i = 0; i < n; ++i) {
        double t = i / RATE;
        double x = Noise(dice);
        double roar = roarLow.Step(x, 700) + 0.6 * roarHigh.Step(x, 1900);
        out[i] += static_cast<float>(roar * 0.5 * swell(t));
    }
    // Voices: buzzing sources through two formants, each rising into a shout.
    for (int voice = 0; voice < 36; ++voice) {
        double start = dice.Between(0.0, 0.5);
        double length = dice.Between(1.2, 2.6);
        double pitch = dice.Between(140, 380);
        double formant1 = dice.Between(550, 850), formant2 = dice.Between(1050, 1500);
        BandPass f1(6), f2(6);
        double phase = 0;
        double gain = dice.Between(0.3, 1.0);
        for (size_t i = static_cast<size_t>(start * RATE); i < n && i < static_cast<size_t>((start + length) * RATE); ++i) {
            double t = i / RATE - start;
            double u = t / length;
            // The pitch rises by a quarter up to the middle of the shout and comes back, with a
            // vibrato of 1 percent at 5.5 Hz.
            double glide = pitch * (1 + 0.25 * std::sin(M_PI * u)) * (1 + 0.01 * std::sin(TAU * 5.5 * t));
            // Summing the phase step by step keeps the wave continuous while its frequency
            // changes.
            phase += glide / RATE;
            // The fractional part of the phase makes a sawtooth from -1 to 1: a phase of 3.75
            // gives 0.5. A little noise adds breath.
            double buzz = 2 * (phase - std::floor(phase)) - 1 + 0.3 * Noise(dice);
            double env = std::sin(M_PI * u) * std::sin(M_PI * u);
            double sound = f1.Step(buzz, formant1) + 0.7 * f2.Step(buzz, formant2);
            out[i] += static_cast<float>(sound * env * gain * 0.06);
        }
    }
    // Claps: short bright bursts scattered through the middle.
    for (int clap = 0; clap < 60; ++clap) {
        double at = dice.Between(0.2, SECONDS - 1.0);
        BandPass bright(1.5);
        for (size_t i = static_cast<size_t>(at * RATE); i < n && i < static_cast<size_t>((at + 0.03) * RATE); ++i) {
            double t = i / RATE - at;
            // The swell is taken at the start of the clap, so one clap keeps one level.
            out[i] += static_cast<float>(bright.Step(Noise(dice), 2400) * std::exp(-t / 0.006) * 0.5 * swell(at));
        }
    }
    Normalise(out, 0.75);
    Edges(out, 0.01);
    return { out, 1 };
}

SoundSynth::Sound SoundSynth::MusicLoop()
{
    IdDice dice("music");
    const double BEAT = 0.5; // 120 beats a minute
    const int BARS = 8;
    // 8 bars of 4 beats at 0.5 s make 16 s, or 705600 frames; the buffer holds two samples for
    // each.
    size_t frames = static_cast<size_t>(BARS * 4 * BEAT * RATE);
    std::vector<float> loop(frames * 2, 0.0f);
    // C, G, A minor, F: the roots and the triads above them.
    const int ROOTS[] = { 48, 43, 45, 41 };
    const int TRIADS[][3] = { { 60, 64, 67 }, { 59, 62, 67 }, { 57, 60, 64 }, { 57, 60, 65 } };

    for (int bar = 0; bar < BARS; ++bar) {
        int chord = bar % 4;
        double barStart = bar * 4 * BEAT;
        // Pad: detuned saws, softly filtered, swelling over the bar.
        for (int note = 0; note < 3; ++note) {
            double f = NoteFrequency(TRIADS[chord][note]);
            double low = 0;
            // Starting the second saw at 0.3 keeps the two from beginning in step.
            double phaseA = 0, phaseB = 0.3;
            auto start = static_cast<size_t>(barStart * RATE);
            auto length = static_cast<size_t>(4 * BEAT * RATE);
            for (size_t i = 0; i < length; ++i) {
                double t = i / RATE;
                phaseA += f * 1.003 / RATE;
                phaseB += f * 0.997 / RATE;
                double saw = (phaseA - std::floor(phaseA)) + (phaseB - std::floor(phaseB)) - 1;
                // Moves 8 percent of the way to the saw on each sample, a simple low-pass that
                // takes off the harsh edge.
                low += 0.08 * (saw - low);
                // Fades in over 0.25 s and out over the last 0.2 s of the bar, so that chords
                // change without a jump.
                double env = std::min(1.0, t / 0.25) * std::min(1.0, (4 * BEAT - t) / 0.2);
                Add(loop, start + i, low * env * 0.05, (note - 1) * 0.3);
            }
        }
        // Arpeggio: eighth notes over the chord, an octave up in the second half.
        const int PATTERN[] = { 0, 1, 2, 3, 2, 1, 2, 3 };
        for (int step = 0; step < 8; ++step) {
            int index = PATTERN[step];
            // Index 3 means the lowest note of the triad an octave higher, so the first chord
            // gives 60 + 12 = 72.
            int midi = index == 3 ? TRIADS[chord][0] + 12 : TRIADS[chord][index];
            if (bar >= 4)
                midi += 12;
            Pluck(loop, barStart + step * BEAT / 2, midi, 0.09, step % 2 == 0 ? -0.35 : 0.35, dice);
        }
        // Bass: root on the beats, a fifth on the last off-beat.
        for (int beat = 0; beat < 4; ++beat) {
            // Seven semitones above the root is a fifth: 48 becomes 55.
            int midi = beat == 3 ? ROOTS[chord] + 7 : ROOTS[chord];
            double f = NoteFrequency(midi);
            auto start = static_cast<size_t>((barStart + beat * BEAT) * RATE);
            for (size_t i = 0; i < static_cast<size_t>(BEAT * RATE); ++i) {
                double t = i / RATE;
                double tone = std::sin(TAU * f * t) + 0.25 * std::sin(TAU * 2 * f * t);
                double env = std::min(1.0, t / 0.005) * std::exp(-t / 0.35);
                Add(loop, start + i, tone * env * 0.16);
            }
        }
        // Drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
        for (int eighth = 0; eighth < 8; ++eighth) {
            auto start = static_cast<size_t>((barStart + eighth * BEAT / 2) * RATE);
            if (eighth % 4 == 0) {
                double phase = 0;
                for (size_t i = 0; i < static_cast<size_t>(0.3 * RATE); ++i) {
                    double t = i / RATE;
                    // The frequency drops quickly from 135 Hz towards 45 Hz, which gives the kick
                    // its thump; the phase is summed because of that change.
                    phase += (45 + 90 * std::exp(-t / 0.03)) / RATE;
                    Add(loop, start + i, std::sin(TAU * phase) * std::exp(-t / 0.12) * 0.3);
                }
            }
            if (eighth % 4 == 2) {
                BandPass snare(1.2);
                for (size_t i = 0; i < static_cast<size_t>(0.2 * RATE); ++i) {
                    double t = i / RATE;
                    double body = std::sin(TAU * 190 * t) * std::exp(-t / 0.04);
                    double rattle = snare.Step(Noise(dice), 3000) * std::exp(-t / 0.07);
                    Add(loop, start + i, (body * 0.5 + rattle) * 0.12);
                }
            }
            double hatGain = eighth % 2 == 0 ? 0.035 : 0.022;
            double previous = 0;
            for (size_t i = 0; i < static_cast<size_t>(0.05 * RATE); ++i) {
                double t = i / RATE;
                double x = Noise(dice);
                // The difference between neighbouring draws weakens the low frequencies and leaves
                // a bright hiss.
                double high = x - previous;
                previous = x;
                Add(loop, start + i, high * std::exp(-t / 0.012) * hatGain, 0.2);
            }
        }
    }
    // Where layers pile up, tanh rounds the peaks off smoothly instead of cutting them. Normalise
    // has to come afterwards because this changes the level. There is no call to Edges, since a
    // fade would be heard at every repeat.
    for (float& s : loop)
        s = static_cast<float>(std::tanh(s * 1.2));
    Normalise(loop, 0.8);
    return { loop, 2 };
}

}
