/*
 * Wires the engine's parts together and drives them frame by frame. The constructor picks clock
 * and renderer by run mode and subscribes handlers to the frame loop's phases: SDL events are
 * queued in one phase and become input calls in another, while tweens, layout, drawing and
 * presenting have their own. RunWindow and Advance both repeat StepFrame, which in a window also
 * paces the loop. Setting _quit ends them between frames.
 */
#include "engine/App.h"

#include "engine/AutomationHost.h"
#include "core/Log.h"
#include "engine/OffscreenRenderer.h"
#include "core/RealClock.h"
#include "engine/ScriptRunner.h"
#include "engine/WindowRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace korvel {

namespace {
SdlLibraries::Devices DevicesFor(const AppOptions& options)
{
    return options.RunMode == AppOptions::Mode::Window ? SdlLibraries::Devices::VideoAndAudio : SdlLibraries::Devices::None;
}

// Keys outside this list give no value and Dispatch drops them; typed characters arrive as
// SDL_TEXTINPUT events instead. SDLK_AC_BACK is Android's back button, so it acts like Escape.
std::optional<InputKey> KeyFor(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return InputKey::Back;
    case SDLK_BACKSPACE:
        return InputKey::Backspace;
    case SDLK_DELETE:
        return InputKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return InputKey::Enter;
    case SDLK_LEFT:
        return InputKey::Left;
    case SDLK_RIGHT:
        return InputKey::Right;
    case SDLK_HOME:
        return InputKey::Home;
    case SDLK_END:
        return InputKey::End;
    default:
        return std::nullopt;
    }
}
}

// Members are initialised in the order the class declares them, so _realClock must stay declared
// before _clock, and _clock before _loop and _tweens, which are built from it. Headless,
// _realClock is null and _clock points at _virtualClock.
App::App(AppOptions options)
    : _options(std::move(options)),
      _sdl(DevicesFor(_options)),
      _realClock(Headless() ? nullptr : std::make_unique<RealClock>()),
      _clock(Headless() ? static_cast<const Clock*>(&_virtualClock) : _realClock.get()),
      _loop(std::make_unique<FrameLoop>(*_clock)),
      _fonts(_options.PackageFolder / "fonts"),
      _images(_options.PackageFolder),
      _input(_canvas),
      _tweens(*_clock),
      _drawEveryFrame(!Headless())
{
    if (Headless()) {
        _renderer = std::make_unique<OffscreenRenderer>(_options.Width, _options.Height);
    } else {
        auto window = std::make_unique<WindowRenderer>(_options.Title, _options.Width, _options.Height);
        // Taken before the move, as _renderer owns the object afterwards. It stays null headless,
        // which is what the window-only steps test.
        _window = window.get();
        _renderer = std::move(window);
        // SDL starts desktop text input by itself; the keyboard belongs to a focused field.
        SDL_StopTextInput();
    }
    _painter = std::make_unique<Painter>(*_renderer, _images, _fonts);
    _audio = std::make_unique<Audio>(_options.PackageFolder / "sounds",
                                     Headless() || !_sdl.Audio() ? Audio::Output::Silent : Audio::Output::Device);

    _canvas.SetOutputSize(_renderer->Width(), _renderer->Height());
    _canvas.SetFonts(&_fonts);
    _canvas.SetImages(&_images);
    _canvas.SetClock(_clock);
    _canvas.EffectsRandom() = Random(_options.EffectsSeed);

    _phases += _input.TextEntryChanged.Subscribe([this](bool typing) {
        if (!_window)
            return;
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    _phases += _loop->On(FramePhase::Input, [this](double) { PollEvents(); });
    _phases += _loop->On(FramePhase::Dispatch, [this](double) {
        // Emptying _events before the loop means that an event queued while handling waits for the
        // next Dispatch and cannot invalidate the iteration.
        auto events = std::move(_events);
        _events.clear();
        for (const SDL_Event& event : events)
            Dispatch(event);
    });
    _phases += _loop->On(FramePhase::Tweens, [this](double seconds) {
        _tweens.Step();
        _canvas.UpdateNodes(seconds);
    });
    _phases += _loop->On(FramePhase::Layout, [this](double) { _canvas.UpdateLayout(); });
    _phases += _loop->On(FramePhase::Render, [this](double) {
        if (!_drawEveryFrame)
            return;
        _painter->BeginFrame(_options.Background);
        _canvas.Draw(*_painter);
        _painter->EndFrame();
    });
    _phases += _loop->On(FramePhase::Present, [this](double) {
        if (_window)
            _renderer->Present();
    });
    Log::Line("App started: " + std::string(Headless() ? "headless" : "window") + " " + std::to_string(_renderer->Width()) + "x"
              + std::to_string(_renderer->Height()));
}

// Members are destroyed in reverse order of declaration: _phases goes before the audio, canvas and
// loop its handlers use, and _sdl outlives the renderer, fonts and audio.
App::~App() = default;

int App::DisplayRefreshRate() const
{
    return _renderer->DisplayRefreshRate();
}

int App::TargetFrameRate() const
{
    return TargetFrameRate(DisplayRefreshRate());
}

int App::TargetFrameRate(int displayRefreshRate)
{
    // A 144 Hz display gives 144 and a 50 Hz one gives 60; the lower bound also keeps the division
    // in Pace away from zero.
    return std::max(MIN_FRAME_RATE, displayRefreshRate);
}

void App::StepFrame()
{
    if (Headless())
        _virtualClock.Advance(HEADLESS_FRAME_SECONDS);
    _loop->StepFrame();
    if (_window)
        Pace();
}

void App::Advance(double seconds)
{
    if (Headless()) {
        // Rounds to the nearest whole frame: 0.5 s runs 30 frames, 0.02 s (1.2 frames) runs one,
        // and 0.008 s (0.48) runs none.
        const auto frames = static_cast<long long>(std::llround(seconds / HEADLESS_FRAME_SECONDS));
        for (long long i = 0; i < frames && !_quit; ++i)
            StepFrame();
        return;
    }
    const double until = _clock->Now() + seconds;
    while (_clock->Now() < until && !_quit)
        StepFrame();
}

void App::Render()
{
    _canvas.UpdateLayout();
    _painter->BeginFrame(_options.Background);
    _canvas.Draw(*_painter);
    _painter->EndFrame();
}

bool App::SaveShot(const std::filesystem::path& file)
{
    // Twice: the second pass draws every picture and text at its settled size.
    Render();
    Render();
    return _renderer->SaveFrame(file);
}

int App::RunWindow()
{
    while (!_quit)
        StepFrame();
    return 0;
}

int App::RunScript(std::istream& script, AutomationHost& host, std::ostream& out, ScriptReading reading)
{
    ScriptRunner runner(*this, host, out);
    const int code = reading == ScriptReading::Whole ? runner.Run(script) : runner.RunLines(script);
    // A script that ended in another way or asked to quit returns at once. The 0 from RunWindow is
    // dropped, so the caller still gets the script's own code.
    if (code == ScriptRunner::COMPLETED && !Headless() && !_quit)
        RunWindow();
    return code;
}

void App::Pace()
{
    const double frame = 1.0 / TargetFrameRate();
    const double now = _clock->Now();
    if (_renderer->Vsync() && !_vsyncChecked) {
        // Some drivers claim vsync and do not wait: if the first frames come faster than the
        // display could show them, cap the rate ourselves.
        if (_checkFrames++ == 0)
            _checkStart = now;
        if (_checkFrames > VSYNC_CHECK_FRAMES) {
            _vsyncChecked = true;
            // The first call only starts the timing, so the 31st closes 30 intervals. At 60 Hz
            // they take 0.5 s when presenting waits; the limit is 0.8 * 30 / 60 = 0.4 s, and
            // finishing within it counts as not waiting.
            _vsyncWorks = now - _checkStart > 0.8 * VSYNC_CHECK_FRAMES / DisplayRefreshRate();
            if (!_vsyncWorks)
                Log::Line("The display does not wait for vsync: capping at " + std::to_string(TargetFrameRate()) + " fps");
        }
        return;
    }
    if (_renderer->Vsync() && _vsyncWorks)
        return;
    // Planning from the previous target keeps the average rate: at 60 fps, 10 ms past the target
    // leaves a wait of 6.7 ms. On the first call, or more than a frame behind, the plan restarts
    // at now, so a stall is not followed by a burst of unpaced frames.
    if (_nextFrameTime <= 0.0 || now - _nextFrameTime > frame)
        _nextFrameTime = now;
    _nextFrameTime += frame;
    const double wait = _nextFrameTime - now;
    if (wait > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void App::PollEvents()
{
    if (!_window)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        _events.push_back(event);
}

void App::Dispatch(const SDL_Event& event)
{
    auto point = [this](int x, int y) { return _canvas.OutputToDesign({ static_cast<float>(x), static_cast<float>(y) }); };
    switch (event.type) {
    case SDL_QUIT:
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _window) {
            _window->WindowResized();
            _canvas.SetOutputSize(_renderer->Width(), _renderer->Height());
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.PointerDown(point(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            _input.PointerMove(point(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _input.PointerUp(point(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        // SDL counts a turn away from the user as positive: that scrolls towards the start.
        _input.Wheel(point(x, y), -event.wheel.preciseY);
        break;
    }
    case SDL_TEXTINPUT:
        _input.TypeText(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Repeats of a held key are passed on too, since event.key.repeat is not tested.
        if (auto key = KeyFor(event.key.keysym.sym))
            _input.PressKey(*key);
        break;
    default:
        break;
    }
}

}
