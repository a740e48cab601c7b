/*
 * Shows the base renderer's frames in an SDL window. Two SDL renderers are at work: the base's,
 * reached through Sdl(), holds the finished frame, and _presenter draws into the window. Present
 * carries the pixels across through a streaming texture, and WindowResized keeps the frame at the
 * window's size.
 */
#include "engine/WindowRenderer.h"

#include "core/Log.h"

#include <stdexcept>

namespace korvel {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) : Renderer(width, height)
{
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!_window)
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    // Vsync is asked for first; the second attempt takes a renderer without it rather than giving
    // up.
    _presenter = SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!_presenter)
        _presenter = SDL_CreateRenderer(_window, -1, 0);
    if (!_presenter)
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    SDL_RendererInfo info {};
    SDL_GetRendererInfo(_presenter, &info);
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Line(std::string("Window renderer: ") + info.name + (_vsync ? ", vsync" : ", no vsync"));
    WindowResized();
}

WindowRenderer::~WindowRenderer()
{
    if (_shown)
        SDL_DestroyTexture(_shown);
    // The texture belongs to _presenter and _presenter to the window, so they go in that order.
    SDL_DestroyRenderer(_presenter);
    SDL_DestroyWindow(_window);
}

void WindowRenderer::WindowResized()
{
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    if (width != Width() || height != Height())
        Resize(width, height);
}

void WindowRenderer::Present()
{
    // A streaming texture has a fixed size, so after a resize the old one is replaced before
    // pixels are copied.
    if (!_shown || _shownWidth != Width() || _shownHeight != Height()) {
        if (_shown)
            SDL_DestroyTexture(_shown);
        _shown = SDL_CreateTexture(_presenter, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width(), Height());
        _shownWidth = Width();
        _shownHeight = Height();
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (_shown && SDL_LockTexture(_shown, nullptr, &pixels, &pitch) == 0) {
        SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
        SDL_UnlockTexture(_shown);
    }
    SDL_RenderClear(_presenter);
    SDL_RenderCopy(_presenter, _shown, nullptr, nullptr);
    SDL_RenderPresent(_presenter);
}

int WindowRenderer::DisplayRefreshRate() const
{
    SDL_DisplayMode mode {};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    // Used when SDL knows no display or reports a rate of 0, meaning unspecified.
    return 60;
}

}
