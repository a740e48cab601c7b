/*
 * Plays tweens and tween sequences on a virtual clock and checks the values they write to canvas
 * nodes at chosen moments. Timeline ties the parts together: it advances the clock by one frame,
 * then steps the tweener, so nothing moves between calls of Run and the results don't depend on
 * real time. The expected numbers follow from the start value, the target, the share of the
 * duration that has passed and the ease. Single tweens come first, then sequences with their play,
 * pause, restart and rewind.
 */
#include "engine/Canvas.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/RichText.h"
#include "engine/TweenSequence.h"
#include "engine/Tweener.h"
#include "core/VirtualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace korvel {
namespace {

// Frames of 1/60 s on a virtual clock, stepping the tweens as the frame loop would.
struct Timeline {
    VirtualClock clock;
    // Built from the clock, so the clock has to be declared before it.
    Tweener tweens { clock };
    Canvas canvas;

    void Run(double seconds)
    {
        // Rounded, not cut off: 0.6 - 0.4 is slightly under 0.2 as a double, and times 60 it would
        // lose its twelfth frame.
        const auto frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) {
            // The clock moves first, so that the step sees the time at the end of the frame.
            clock.Advance(1.0 / 60.0);
            tweens.Step();
        }
    }
};

TEST(Ease, CurvesStartAtZeroAndEndAtOne)
{
    for (Ease ease : { Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                       Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack }) {
        EXPECT_NEAR(EaseProgress(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(EaseProgress(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
    }
    // Worked by hand: 1 - (1 - 0.5)² = 0.75 for OutQuad, and 2 * 0.25² = 0.125 for the first half
    // of InOutQuad.
    EXPECT_FLOAT_EQ(EaseProgress(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseProgress(Ease::InOutQuad, 0.25f), 0.125f);
    // OutBack shoots past its target before settling, so progress must not be assumed to stay
    // within 0 and 1.
    EXPECT_GT(EaseProgress(Ease::OutBack, 0.8f), 1.0f);
}

TEST(Tween, FromTheCurrentValueAfterItsDelayThenCompletes)
{
    Timeline t;
    auto& node = t.canvas.Add("group");
    node.SetOpacity(0.2f);
    int completed = 0;
    t.tweens.Opacity(node, 1.0f, 1.0).Delay(0.5).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // The start value is read when the delay is over, not when the tween is made.
    node.SetOpacity(0.0f);
    t.Run(0.5);
    EXPECT_FLOAT_EQ(node.Opacity(), 0.0f);
    t.Run(0.5);
    // Halfway from 0 to 1. Had the tween kept the 0.2 from when it was made, this would be 0.6.
    EXPECT_NEAR(node.Opacity(), 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    t.Run(0.5);
    EXPECT_FLOAT_EQ(node.Opacity(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.tweens.RunningCount(), 0u);
}

TEST(Tween, DefaultEaseIsOutQuad)
{
    Timeline t;
    auto& node = t.canvas.Add("card");
    t.tweens.PositionX(node, 100.0f, 1.0);
    t.Run(0.5);
    // OutQuad covers 1 - 0.5² = 0.75 of the way in half the time; a linear tween would stand at
    // 50.
    EXPECT_NEAR(node.Position().X, 75.0f, 1e-3f);
}

TEST(Tween, YoyoLoopsGoBackAndForth)
{
    Timeline t;
    auto& card = t.canvas.Add("card");
    // With -1 the loops never end. One play lasts 0.4 s, so the opacity falls from 1 to 0.5 by 0.4
    // s and is back at 1 by 0.8 s.
    t.tweens.Opacity(card, 0.5f, 0.4).SetEase(Ease::Linear).SetLoops(-1, Tween::LoopType::Yoyo);
    struct Sample {
        double at;
        float opacity;
    };
    double now = 0.0;
    for (const Sample& sample :
         { Sample { 0.2, 0.75f }, Sample { 0.4, 0.5f }, Sample { 0.6, 0.75f }, Sample { 0.8, 1.0f }, Sample { 1.0, 0.75f } }) {
        // The samples hold times from the start, while Run takes a length, hence the difference.
        t.Run(sample.at - now);
        now = sample.at;
        EXPECT_NEAR(card.Opacity(), sample.opacity, 1e-3f) << sample.at;
    }
    // Stopping the blinking: kill every tween of the card, then set it plainly.
    t.tweens.Kill(card);
    // This holds only because the tween was killed first; a running one would write over it at the
    // next step.
    card.SetOpacity(1.0f);
    t.Run(0.3);
    EXPECT_FLOAT_EQ(card.Opacity(), 1.0f);
    EXPECT_FALSE(t.tweens.IsTweening(card));
}

TEST(Tween, FiniteLoopsEndWhereTheirLastPlayEnds)
{
    Timeline t;
    auto& a = t.canvas.Add("a");
    auto& b = t.canvas.Add("b");
    t.tweens.PositionY(a, 10.0f, 0.5).SetLoops(2, Tween::LoopType::Yoyo);
    t.tweens.PositionY(b, 10.0f, 0.5).SetLoops(3, Tween::LoopType::Restart);
    // Long enough for both: a needs 1.0 s and b 1.5 s. The second yoyo play runs backwards and
    // ends at the start, while a restarted play ends at the target.
    t.Run(2.0);
    EXPECT_FLOAT_EQ(a.Position().Y, 0.0f);
    EXPECT_FLOAT_EQ(b.Position().Y, 10.0f);
}

TEST(Tween, KillWithCompleteJumpsToTheEndAndCallsBack)
{
    Timeline t;
    auto& image = t.canvas.Add<Image>("gauge");
    image.SetFillAmount(0.0f);
    bool done = false;
    t.tweens.Fill(image, 0.8f, 2.0).OnComplete([&] { done = true; });
    t.Run(0.5);
    // A quarter of the way through, OutQuad has filled 0.8 * (1 - 0.75²) = 0.35; completing skips
    // the rest and still calls OnComplete.
    t.tweens.Kill(image, true);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.8f);
    EXPECT_TRUE(done);
}

TEST(Tween, ATweenOfADestroyedNodeEndsQuietly)
{
    Timeline t;
    auto& flag = t.canvas.Add<Image>("flag");
    bool completed = false;
    t.tweens.Scale(flag, 1.5f, 1.0).OnComplete([&] { completed = true; });
    std::vector<int> written;
    auto& rating = t.canvas.Add<RichText>("rating");
    // A counter only calls a function, so the node passed last is what ties it to something that
    // can be destroyed. Without it the counting would go on after the label is gone.
    t.tweens.Counter(
        65, 90, 1.0, [&](int value) { written.push_back(value); }, &rating);
    t.Run(0.5);
    flag.Destroy();
    rating.Destroy();
    const auto countBefore = written.size();
    t.Run(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(written.size(), countBefore);
    EXPECT_EQ(t.tweens.RunningCount(), 0u);
}

TEST(Tween, CounterCountsInWholeNumbersToTheTarget)
{
    Timeline t;
    auto& rating = t.canvas.Add<RichText>("rating", "65");
    t.tweens.Counter(
        65, 85, 4.9, [&](int value) { rating.SetText(std::to_string(value)); }, &rating);
    int previous = 65;
    bool monotonic = true;
    // 4.9 s are 294 frames, so 300 reach the end. Twenty steps spread over them leave many frames
    // with an unchanged number, which is why an equal value is allowed.
    for (int frame = 0; frame < 300; ++frame) {
        t.Run(1.0 / 60.0);
        const int value = std::stoi(rating.Text());
        monotonic = monotonic && value >= previous;
        previous = value;
    }
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(rating.Text(), "85");
}

TEST(Tween, ColourTweenOnAGraphic)
{
    Timeline t;
    auto& text = t.canvas.Add<RichText>("label");
    text.SetTint(Color::White());
    t.tweens.Tint(text, Color { 1, 0, 0, 1 }, 1.0).SetEase(Ease::Linear);
    t.Run(0.5);
    EXPECT_NEAR(text.Tint().G, 0.5f, 1e-3f);
    EXPECT_NEAR(text.Tint().R, 1.0f, 1e-6f);
}

TEST(TweenSequence, ParallelTracksReusableAfterRewind)
{
    Timeline t;
    auto& panel = t.canvas.Add("SettingsPanel");
    panel.SetOpacity(0.0f);
    panel.SetScale(0.8f);
    TweenSequence in(t.tweens);
    in.Add(TweenTrack::Opacity(panel, 1.0f), 0.3, 0.0, Ease::Linear);
    in.Add(TweenTrack::Scale(panel, { 1.0f, 1.0f }), 0.5, 0.0, Ease::Linear);
    int done = 0;
    auto counting = in.Done.Subscribe([&] { ++done; });
    // The tracks run side by side, so the length is that of the one ending last, not the sum of
    // 0.8.
    EXPECT_DOUBLE_EQ(in.Duration(), 0.5);

    in.Play();
    t.Run(0.3);
    EXPECT_FLOAT_EQ(panel.Opacity(), 1.0f);
    // The scale track is at 0.3 / 0.5 = 0.6 of its way: 0.8 + 0.2 * 0.6 = 0.92.
    EXPECT_NEAR(panel.Scale().X, 0.92f, 1e-4f);
    EXPECT_EQ(done, 0);
    t.Run(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(in.Playing());

    // Playing a completed sequence does nothing; a restart goes back to the first start values.
    panel.SetOpacity(0.4f);
    in.Play();
    t.Run(0.1);
    EXPECT_FLOAT_EQ(panel.Opacity(), 0.4f);
    in.Restart();
    // Restart writes the start values at once, before any frame runs, and they are those of the
    // first play, not the 0.4 set since.
    EXPECT_FLOAT_EQ(panel.Opacity(), 0.0f);
    EXPECT_FLOAT_EQ(panel.Scale().X, 0.8f);
    t.Run(0.15);
    in.Pause();
    t.Run(1.0);
    // The opacity track was paused at 0.15 of its 0.3 s, and the second that passed meanwhile does
    // not count. The 0.35 s below then complete the 0.5 s.
    EXPECT_NEAR(panel.Opacity(), 0.5f, 1e-4f);
    in.Play();
    t.Run(0.35);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(panel.Opacity(), 1.0f);
}

TEST(TweenSequence, DelayedTrackTakesItsStartWhenItStarts)
{
    Timeline t;
    auto& view = t.canvas.Add("view");
    TweenSequence out(t.tweens);
    // Lasts 0.5 s and starts 0.5 s after Play, so the move to 100 at 0.25 s comes before the track
    // reads its start.
    out.Add(TweenTrack::PositionX(view, -1080.0f), 0.5, 0.5, Ease::Linear);
    out.Play();
    t.Run(0.25);
    view.SetPosition({ 100.0f, 0.0f });
    t.Run(0.5);
    // At 0.75 s the track is halfway from 100 to -1080, which is -490.
    EXPECT_NEAR(view.Position().X, 100.0f + (-1080.0f - 100.0f) * 0.5f, 1e-2f);
    out.Rewind();
    // Rewind goes back to the value read when the track started, not to the position at Play.
    EXPECT_FLOAT_EQ(view.Position().X, 100.0f);
}

TEST(TweenSequence, SequenceOfADestroyedNodeGoesOnQuietly)
{
    Timeline t;
    auto& a = t.canvas.Add("a");
    auto& b = t.canvas.Add("b");
    TweenSequence both(t.tweens);
    both.Add(TweenTrack::Opacity(a, 0.0f), 0.5);
    both.Add(TweenTrack::Opacity(b, 0.0f), 0.5);
    bool done = false;
    auto watching = both.Done.Subscribe([&] { done = true; });
    both.Play();
    t.Run(0.1);
    a.Destroy();
    t.Run(0.5);
    // Unlike a single tween, whose OnComplete is not called once its node is gone, the sequence
    // still reports its end, as its other track has one to reach.
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(b.Opacity(), 0.0f);
}

}
}
