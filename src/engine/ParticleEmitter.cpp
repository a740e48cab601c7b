/*
 * Simulates short-lived particles and hands each one to the painter. Play restarts the emission
 * clock and throws the burst. Update first ages, moves and removes what is in flight, and only
 * then emits new particles at the configured rate. Draw works out size and fade from a particle's
 * age alone. Positions are relative to the emitter's centre, which is added only while drawing, so
 * particles in flight move along with the node.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Canvas.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {
float Between(Random& random, float low, float high)
{
    return low + (high - low) * random.NextFloat();
}
}

ParticleEmitter::ParticleEmitter(std::string name) : Node(std::move(name))
{
    SetTakesTouches(false);
}

Random& ParticleEmitter::Dice()
{
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->EffectsRandom() : _ownRandom;
}

Color ParticleEmitter::SampleStepped(const std::vector<GradientStep>& steps, float t)
{
    if (steps.empty())
        return Color::White();
    for (const GradientStep& step : steps)
        if (t <= step.Time)
            return step.Tint;
    return steps.back().Tint;
}

void ParticleEmitter::Play()
{
    _playing = true;
    _played = 0.0;
    _owed = 0.0;
    Random& random = Dice();
    for (int i = 0; i < _settings.Burst; ++i)
        Emit(random);
}

void ParticleEmitter::Stop()
{
    _playing = false;
}

void ParticleEmitter::Emit(Random& random)
{
    // At the cap the particle is simply dropped; Update has already deducted it from what it owes,
    // so none are made up for later.
    if (static_cast<int>(_particles.size()) >= _settings.MaxParticles)
        return;
    const float degrees = _settings.Direction + Between(random, -0.5f, 0.5f) * _settings.Spread;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float speed = Between(random, _settings.SpeedMin, _settings.SpeedMax);
    Particle particle;
    particle.Position = {};
    // With y growing downwards, the negated cosine makes 0 degrees point up; 90 degrees gives
    // (speed, 0), to the right.
    particle.Velocity = { std::sin(radians) * speed, -std::cos(radians) * speed };
    particle.Age = 0.0f;
    // The floor keeps Life above zero, since Draw divides by it.
    particle.Life = std::max(0.05f, Between(random, _settings.LifetimeMin, _settings.LifetimeMax));
    particle.Size = Between(random, _settings.SizeMin, _settings.SizeMax);
    particle.Tint = SampleStepped(_settings.StartColors, random.NextFloat());
    _particles.push_back(particle);
}

void ParticleEmitter::Update(double seconds)
{
    const float dt = static_cast<float>(seconds);
    for (Particle& particle : _particles) {
        particle.Age += dt;
        particle.Velocity += _settings.Gravity * dt;
        particle.Position += particle.Velocity * dt;
    }
    // Comes before the playing check, so particles still expire after a stop.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (!_playing)
        return;
    _played += seconds;
    if (_settings.Duration > 0.0 && _played >= _settings.Duration) {
        _playing = false;
        return;
    }
    // Fractions carry over between frames: at 40 a second and 0.016 s a frame, 0.64 is owed, then
    // 1.28, which emits one and keeps 0.28.
    _owed += _settings.Rate * seconds;
    Random& random = Dice();
    while (_owed >= 1.0) {
        _owed -= 1.0;
        Emit(random);
    }
}

void ParticleEmitter::Draw(Painter& painter, const DrawState& state) const
{
    const Vec2 centre = state.Bounds.Centre();
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Life;
        const float size = particle.Size * (1.0f + (_settings.EndSize - 1.0f) * life);
        Color tint = particle.Tint;
        if (_settings.FadeOut)
            tint.A *= 1.0f - life;
        painter.DrawParticle(_settings.ImageKey, centre + particle.Position, size, state, tint);
    }
}

}
