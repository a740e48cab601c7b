#pragma once
#include "engine/Color.h"
#include "engine/Node.h"
#include "core/Random.h"
#include "engine/Vec2.h"

#include <string>
#include <vector>

namespace korvel {

// Sparks and confetti: particles thrown from the emitter's centre, moving under gravity and
// fading out over their life. Each particle's colour is drawn from a stepped gradient. Play
// starts emitting (with an optional burst), Stop ends the emission and lets the particles in
// flight finish.
class ParticleEmitter : public Node {
public:
    // The colour of the gradient from the previous step's time up to this one's (0 to 1).
    struct GradientStep {
        float Time;
        Color Tint;
    };
    struct Settings {
        // Particle picture; empty draws a soft dot.
        std::string ImageKey;
        // Particles a second while playing, and at once when play starts.
        float Rate = 40.0f;
        int Burst = 0;
        float LifetimeMin = 0.8f;
        float LifetimeMax = 1.4f;
        // Design units a second.
        float SpeedMin = 300.0f;
        float SpeedMax = 700.0f;
        // Degrees clockwise from straight up, and the spread around it.
        float Direction = 0.0f;
        float Spread = 360.0f;
        // Design units a second, each second.
        Vec2 Gravity { 0.0f, 600.0f };
        float SizeMin = 16.0f;
        float SizeMax = 32.0f;
        // Size at the end of life as a share of the start size.
        float EndSize = 1.0f;
        bool FadeOut = true;
        int MaxParticles = 300;
        // Seconds of emission before it stops by itself; 0 emits until stopped.
        double Duration = 0.0;
        std::vector<GradientStep> StartColors { { 1.0f, Color::White() } };
    };

    explicit ParticleEmitter(std::string name);
    const char* Kind() const override { return "Particles"; }

    Settings& Configure() { return _settings; }
    const Settings& Configured() const { return _settings; }

    void Play();
    void Stop();
    // Removes every particle in flight.
    void Clear() { _particles.clear(); }
    bool Playing() const { return _playing; }
    std::size_t ParticleCount() const { return _particles.size(); }

    void Update(double seconds) override;
    void Draw(Painter& painter, const DrawState& state) const override;

    // The start colour for a point of the gradient (0 to 1).
    static Color SampleStepped(const std::vector<GradientStep>& steps, float t);

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age;
        float Life;
        float Size;
        Color Tint;
    };
    void Emit(Random& random);
    Random& Dice();

    Settings _settings;
    std::vector<Particle> _particles;
    bool _playing = false;
    double _played = 0.0;
    double _owed = 0.0;
    // For an emitter outside a canvas.
    Random _ownRandom { 23 };
};

}
