#pragma once
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "core/Clock.h"
#include "engine/Color.h"
#include "engine/FontLibrary.h"
#include "engine/FrameLoop.h"
#include "engine/ImageLibrary.h"
#include "engine/Input.h"
#include "engine/Painter.h"
#include "engine/Renderer.h"
#include "engine/SdlLibraries.h"
#include "core/Subscription.h"
#include "engine/Tweener.h"
#include "core/VirtualClock.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class AutomationHost;
class WindowRenderer;

// How a script reaches the game: a whole file, read before anything runs, or lines that a
// driver sends one at a time (standard input), each run as it arrives.
enum class ScriptReading { Whole, LineByLine };

// How the app runs; the game's command line fills it in.
struct AppOptions {
    enum class Mode {
        // A desktop window on the real clock, with sound.
        Window,
        // No window and no sound, on a virtual clock, drawing offscreen.
        Headless,
    };
    Mode RunMode = Mode::Window;
    // The window's (or the offscreen frame's) size in pixels.
    int Width = 540;
    int Height = 960;
    // The package folder: images/, fonts/, sounds/.
    std::filesystem::path PackageFolder;
    std::string Title = "Korvel 23";
    // The colour of the letterbox bars and of what no node covers.
    Color Background = Color::Black();
    std::uint64_t EffectsSeed = 23;
};

// The platform under the game: owns the clock, the frame loop, the UI tree, the renderer
// (window or offscreen), input, tweens and audio, and runs either the window loop or a
// script. The game builds its managers and screens on top, hooking into the frame loop's
// phases, then runs:
//
//     App app(options);                        // from the command line
//     ... screens under app.Root(), services on app.Loop().On(FramePhase::Services, ...)
//     return script ? app.RunScript(file, screenManager, std::cout) : app.RunWindow();
class App {
public:
    // Frame length of the virtual clock in headless runs.
    static constexpr double HEADLESS_FRAME_SECONDS = 1.0 / 60.0;
    static constexpr int MIN_FRAME_RATE = 60;
    // Frames watched to tell whether presenting really waits for the display.
    static constexpr int VSYNC_CHECK_FRAMES = 30;

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    bool Headless() const { return _options.RunMode == AppOptions::Mode::Headless; }
    const Clock& GetClock() const { return *_clock; }
    FrameLoop& Loop() { return *_loop; }
    Canvas& Root() { return _canvas; }
    Input& GetInput() { return _input; }
    Tweener& Tweens() { return _tweens; }
    Audio& Sound() { return *_audio; }
    FontLibrary& Fonts() { return _fonts; }
    ImageLibrary& Images() { return _images; }
    Renderer& GetRenderer() { return *_renderer; }

    // The display's refresh rate, and the rate the loop aims at: that, but at least 60.
    int DisplayRefreshRate() const;
    int TargetFrameRate() const;
    // The rate the loop aims at on a display of that refresh rate.
    static int TargetFrameRate(int displayRefreshRate);

    // Runs one frame. Headless, the virtual clock first moves on by one frame.
    void StepFrame();
    // Runs frames for that long: at once headless, in real time in a window.
    void Advance(double seconds);
    // Lays out and draws the current state into the frame, without running a frame.
    void Render();
    // Draws the current state and writes it as PNG.
    bool SaveShot(const std::filesystem::path& file);
    // Whether every frame draws (always in a window; headless only when asked, since
    // drawing never changes the game and scripts run faster without it).
    void SetDrawEveryFrame(bool draw) { _drawEveryFrame = draw; }

    // Runs the window until it is closed or Quit is called; returns the exit code (0).
    int RunWindow();
    // Runs a script (ScriptRunner); in a window the game goes on after a whole script's last
    // line until the window is closed, while the end of lines sent one at a time ends it as
    // quit does. Returns the script's exit code.
    int RunScript(std::istream& script, AutomationHost& host, std::ostream& out, ScriptReading reading = ScriptReading::Whole);
    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

private:
    void PollEvents();
    void Dispatch(const SDL_Event& event);
    void Pace();

    AppOptions _options;
    SdlLibraries _sdl;
    VirtualClock _virtualClock;
    std::unique_ptr<Clock> _realClock;
    const Clock* _clock;
    std::unique_ptr<FrameLoop> _loop;
    std::unique_ptr<Renderer> _renderer;
    WindowRenderer* _window = nullptr;
    FontLibrary _fonts;
    ImageLibrary _images;
    std::unique_ptr<Painter> _painter;
    Canvas _canvas;
    Input _input;
    Tweener _tweens;
    std::unique_ptr<Audio> _audio;
    SubscriptionSet _phases;
    std::vector<SDL_Event> _events;
    double _nextFrameTime = 0.0;
    int _checkFrames = 0;
    double _checkStart = 0.0;
    bool _vsyncChecked = false;
    bool _vsyncWorks = false;
    bool _drawEveryFrame;
    bool _quit = false;
};

}
