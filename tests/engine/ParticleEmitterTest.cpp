/*
 * Checks the emitter's colour sampling and its particle counts over time. Time moves only through
 * UpdateNodes with fixed steps of a sixtieth of a second, so the counts can be worked out exactly
 * from rate, burst and lifetime.
 */
#include "engine/Canvas.h"
#include "engine/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ParticleEmitter, StartColoursComeFromASteppedGradient)
{
    const Color gold { 1, 0.8f, 0, 1 }, white = Color::White(), blue { 0, 0, 1, 1 };
    // Each step's time is the inclusive end of its colour: 0.25 is still gold, 0.26 is already
    // white.
    const std::vector<ParticleEmitter::GradientStep> steps { { 0.25f, gold }, { 0.75f, white }, { 1.0f, blue } };
    struct Case {
        float t;
        Color expected;
    };
    for (const Case& c :
         { Case { 0.0f, gold }, Case { 0.25f, gold }, Case { 0.26f, white }, Case { 0.75f, white }, Case { 0.9f, blue } })
        EXPECT_EQ(ParticleEmitter::SampleStepped(steps, c.t), c.expected) << c.t;
}

TEST(ParticleEmitter, PlayEmitsStopLetsParticlesFinish)
{
    Canvas canvas;
    auto& sparks = canvas.Add<ParticleEmitter>("sparks");
    auto& settings = sparks.Configure();
    settings.Rate = 60.0f;
    settings.Burst = 10;
    settings.LifetimeMin = settings.LifetimeMax = 0.5f;
    EXPECT_FALSE(sparks.TakesTouches());

    sparks.Play();
    EXPECT_EQ(sparks.ParticleCount(), 10u);
    for (int frame = 0; frame < 15; ++frame)
        canvas.UpdateNodes(1.0 / 60.0);
    // 15 frames are a quarter of a second: 60 * 0.25 = 15 new particles on top of the burst of 10,
    // none yet past its half second.
    EXPECT_EQ(sparks.ParticleCount(), 25u);
    sparks.Stop();
    // 40 frames are about 0.67 seconds, longer than the 0.5 that the youngest particle lives.
    for (int frame = 0; frame < 40; ++frame)
        canvas.UpdateNodes(1.0 / 60.0);
    EXPECT_EQ(sparks.ParticleCount(), 0u);

    settings.Burst = 0;
    settings.Duration = 0.25;
    sparks.Play();
    // Half a second, twice the set duration.
    for (int frame = 0; frame < 30; ++frame)
        canvas.UpdateNodes(1.0 / 60.0);
    EXPECT_FALSE(sparks.Playing()) << "a timed emission ends by itself";
}

}
}
