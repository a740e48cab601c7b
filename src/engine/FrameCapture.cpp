#include "engine/FrameCapture.h"

#include "core/Log.h"
#include "engine/App.h"

#include <SDL.h>

#include <cstring>
#include <optional>

namespace korvel {

namespace {
std::optional<PixelImage> ReadFrame(const Renderer& renderer)
{
    SDL_Surface* frame = renderer.ReadFrame();
    SDL_Surface* rgba = frame ? SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(frame);
    if (!rgba)
        return std::nullopt;
    PixelImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * PixelImage::CHANNELS);
    SDL_FreeSurface(rgba);
    return image;
}
}

FrameCapture::FrameCapture(App& app) : _app(app)
{
    // After the app's own presenting, which subscribed first: the frame is complete.
    _frameEnd = _app.Loop().On(FramePhase::Present, [this](double) { FrameEnded(); });
}

void FrameCapture::CaptureAtEndOfFrame(std::function<void(PixelImage)> taken)
{
    _waiting.push_back(std::move(taken));
}

void FrameCapture::FrameEnded()
{
    if (_waiting.empty())
        return;
    auto waiting = std::move(_waiting);
    _waiting.clear();
    // Headless frames are drawn only when asked for; twice, so that every text is drawn at its
    // settled size, as a screenshot of a script is.
    if (_app.Headless()) {
        _app.Render();
        _app.Render();
    }
    std::optional<PixelImage> frame = ReadFrame(_app.GetRenderer());
    if (!frame) {
        Log::Error(std::string("Cannot read the frame: ") + SDL_GetError());
        frame.emplace();
    }
    for (std::size_t i = 0; i < waiting.size(); ++i)
        waiting[i](i + 1 == waiting.size() ? std::move(*frame) : *frame);
}

}
