// What the frame benchmarks share: the scrolling grid's view, and the measuring of a scene's
// frames through the engine against replaying the same frames' SDL calls straight to SDL.
#pragma once
#include "engine/App.h"
#include "engine/Box.h"
#include "engine/DrawCall.h"
#include "engine/RecyclingGrid.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace korvel {

inline constexpr int BENCH_FRAMES = 300;
inline constexpr int BENCH_WARM_UP_FRAMES = 5;
inline constexpr int BENCH_ROUNDS = 5;

// A full-screen view holding a grid of 320 x 448 cells three across (the new-cards screen's),
// below a top bar's height. The caller sets the adapter.
inline RecyclingGrid& AddGridView(Canvas& canvas, const char* viewName)
{
    auto& view = canvas.Add(viewName);
    view.Stretch();
    view.Add<Box>("background", BoxLook { Color::FromBytes(16, 28, 48) }).Stretch();
    auto& grid = view.Add<RecyclingGrid>("_playersGrid");
    grid.SetAnchors({ 0, 0 }, { 1, 1 });
    grid.SetSize({ -40, -240 });
    grid.SetPosition({ 0, 100 });
    grid.SetCrossCount(3);
    grid.SetCellSize({ 320, 448 });
    grid.SetSpacing({ 20, 24 });
    grid.SetPadding({ 0, 20, 0, 20 });
    return grid;
}

// Frame i's offset of a grid scrolled back and forth over its whole length at 1500 design
// units a second, without pause. The grid must be laid out with its items.
inline std::function<void(int)> ScrollBackAndForth(RecyclingGrid& grid)
{
    const float range = grid.MaxOffset();
    const float step = 1500.0f / 60.0f;
    return [&grid, range, step](int frame) {
        const float travelled = std::fmod(frame * step, 2.0f * range);
        grid.SetOffset(travelled <= range ? travelled : 2.0f * range - travelled);
    };
}

inline void ReplayDrawCalls(SDL_Renderer* renderer, const std::vector<DrawCall>& calls)
{
    for (const DrawCall& call : calls) {
        const SDL_Color& c = call.Modulation;
        switch (call.What) {
        case DrawCall::Kind::Clear:
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
            SDL_RenderClear(renderer);
            break;
        case DrawCall::Kind::Copy:
            SDL_SetTextureColorMod(call.Texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(call.Texture, c.a);
            SDL_SetTextureBlendMode(call.Texture, call.Blend);
            SDL_RenderCopy(renderer, call.Texture, call.HasSource ? &call.Source : nullptr, &call.Target);
            break;
        case DrawCall::Kind::CopyRotated:
            SDL_SetTextureColorMod(call.Texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(call.Texture, c.a);
            SDL_SetTextureBlendMode(call.Texture, call.Blend);
            SDL_RenderCopyExF(renderer, call.Texture, call.HasSource ? &call.Source : nullptr, &call.RotatedTarget, call.Angle,
                              nullptr, SDL_FLIP_NONE);
            break;
        case DrawCall::Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, call.Blend);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer, &call.Target);
            break;
        case DrawCall::Kind::Geometry:
            SDL_SetTextureColorMod(call.Texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(call.Texture, 255);
            SDL_SetTextureBlendMode(call.Texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer, call.Texture, call.Vertices.data(), static_cast<int>(call.Vertices.size()), nullptr, 0);
            break;
        case DrawCall::Kind::Clip:
            SDL_RenderSetClipRect(renderer, call.HasClip ? &call.Target : nullptr);
            break;
        }
    }
    SDL_RenderFlush(renderer);
}

struct FrameFigures {
    double FramesPerSecond;
    double Overhead;
    int StillRasterisations;
    int StillUploads;
    double DrawCalls;
};

// Runs the frames of a scene (`prepare` sets frame i up), recording each frame's calls in a
// first pass, then timing the same frames through the engine, each followed by its replay, in
// a few rounds; the figures are the rounds' medians, so that a neighbour's load in one moment
// weighs on neither side alone. The replays draw with the engine's textures, which stay alive
// while a frame of the last few hundred drew them.
inline FrameFigures MeasureFrames(App& app, const std::function<void(int)>& prepare)
{
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::duration duration) { return std::chrono::duration<double>(duration).count(); };
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    Renderer& renderer = app.GetRenderer();
    std::vector<std::vector<DrawCall>> recorded(BENCH_FRAMES);
    for (int i = 0; i < BENCH_WARM_UP_FRAMES; ++i) {
        prepare(0);
        app.StepFrame();
    }
    double calls = 0;
    for (int i = 0; i < BENCH_FRAMES; ++i) {
        prepare(i);
        renderer.RecordInto(&recorded[i]);
        app.StepFrame();
        renderer.RecordInto(nullptr);
        calls += static_cast<double>(recorded[i].size());
    }

    std::vector<double> framesPerSecond;
    std::vector<double> overheads;
    for (int round = 0; round < BENCH_ROUNDS; ++round) {
        Clock::duration engine {};
        Clock::duration replay {};
        for (int i = 0; i < BENCH_FRAMES; ++i) {
            prepare(i);
            const auto start = Clock::now();
            app.StepFrame();
            SDL_RenderFlush(renderer.Sdl());
            const auto drawn = Clock::now();
            ReplayDrawCalls(renderer.Sdl(), recorded[i]);
            engine += drawn - start;
            replay += Clock::now() - drawn;
        }
        framesPerSecond.push_back(BENCH_FRAMES / seconds(engine));
        overheads.push_back(seconds(engine) / seconds(replay));
    }

    // A frame in which nothing changes: the last one again.
    prepare(BENCH_FRAMES - 1);
    app.StepFrame();
    prepare(BENCH_FRAMES - 1);
    app.StepFrame();
    const RenderStats still = renderer.Stats();
    return { median(framesPerSecond), median(overheads), still.TextRasterisations, still.TextureUploads, calls / BENCH_FRAMES };
}

inline void PrintFrameFigures(const char* scene, const FrameFigures& figures)
{
    std::printf("%-34s %8.1f fps   overhead %.3f (goal <= 1.25)   still frame: %d text rasterisations, "
                "%d texture uploads (goal 0)   %.0f SDL calls a frame\n",
                scene, figures.FramesPerSecond, figures.Overhead, figures.StillRasterisations, figures.StillUploads,
                figures.DrawCalls);
}

inline std::size_t CountNodes(const Node& node)
{
    std::size_t count = 1;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        count += CountNodes(node.ChildAt(i));
    return count;
}

}
