/*
 * Draws copies, fills, triangles and clips through SDL's software renderer into a texture of the
 * output size, which can then be read back or saved as PNG. BeginFrame comes first: it resets the
 * counters, lifts the clip and clears the frame, and the drawing calls after it add to the
 * counters. While a recording is set, those calls are also appended to it as DrawCall values. SDL
 * keeps colours, blend modes and the clip between calls, so the drawing methods set the colours
 * and blend modes they depend on each time.
 */
#include "engine/Renderer.h"

#include "core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvel {

namespace {
// Reads each pixel as a 32-bit value with alpha in the top byte, so the surface has to be
// ARGB8888. Rows are found through the pitch, which may be larger than width times four. The first
// alpha below 255 ends both loops.
bool IsOpaque(SDL_Surface* surface)
{
    if (SDL_MUSTLOCK(surface))
        SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return opaque;
}

// Blending can be left out only when neither the picture nor the modulation lets anything through:
// an opaque picture faded to alpha 128 still needs it, or it would overwrite what lies beneath.
SDL_BlendMode BlendFor(const Texture& texture, SDL_Color modulation)
{
    return texture.Opaque() && modulation.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Modulate(const Texture& texture, SDL_Color modulation)
{
    SDL_SetTextureColorMod(texture.Sdl(), modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture.Sdl(), modulation.a);
    SDL_SetTextureBlendMode(texture.Sdl(), BlendFor(texture, modulation));
}
}

Renderer::Renderer(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height))
{
    // The software renderer draws into a target texture, so that a resize replaces only the
    // target and every uploaded picture survives it.
    _base = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    _renderer = _base ? SDL_CreateSoftwareRenderer(_base) : nullptr;
    if (!_renderer)
        throw std::runtime_error(std::string("Cannot create the software renderer: ") + SDL_GetError());
    Resize(_width, _height);
}

Renderer::~Renderer()
{
    // The frame belongs to the renderer and the renderer draws on the base surface, so they are
    // released in that order.
    if (_frame)
        SDL_DestroyTexture(_frame);
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_base);
}

void Renderer::Resize(int width, int height)
{
    // A width or height of 0 or less becomes 1, since SDL refuses textures without area.
    _width = std::max(1, width);
    _height = std::max(1, height);
    // The old frame is detached as render target before it is destroyed. The new one has undefined
    // contents until BeginFrame clears it.
    SDL_SetRenderTarget(_renderer, nullptr);
    if (_frame)
        SDL_DestroyTexture(_frame);
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
    if (!_frame || SDL_SetRenderTarget(_renderer, _frame) != 0)
        throw std::runtime_error(std::string("Cannot create the frame: ") + SDL_GetError());
}

void Renderer::BeginFrame(const Color& background)
{
    _stats = {};
    // SDL keeps the clip of the previous frame, so it is lifted here; a recording therefore holds
    // a Clip call before the Clear.
    SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.RByte(), background.GByte(), background.BByte(), 255);
    SDL_RenderClear(_renderer);
    DrawCall call;
    call.What = DrawCall::Kind::Clear;
    call.Modulation = { background.RByte(), background.GByte(), background.BByte(), 255 };
    Record(std::move(call));
}

SDL_Surface* Renderer::ReadFrame() const
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Reads the current render target, which is the frame texture set by Resize. On failure the
    // surface is freed here and the caller gets null.
    if (surface && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Renderer::SaveFrame(const std::filesystem::path& path) const
{
    SDL_Surface* surface = ReadFrame();
    const bool saved = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!saved)
        Log::Error("Cannot write the screenshot " + path.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::shared_ptr<Texture> Renderer::Upload(SDL_Surface* surface)
{
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (!texture)
        throw std::runtime_error(std::string("Cannot upload a picture: ") + SDL_GetError());
    ++_stats.TextureUploads;
    // Opacity is worked out once here, and BlendFor relies on it for later copies. The surface is
    // only read, so freeing it stays with the caller.
    return std::make_shared<Texture>(texture, surface->w, surface->h, IsOpaque(surface));
}

void Renderer::Copy(const Texture& texture, const SDL_Rect* source, const SDL_Rect& target, SDL_Color modulation)
{
    Modulate(texture, modulation);
    SDL_RenderCopy(_renderer, texture.Sdl(), source, &target);
    ++_stats.DrawCalls;
    // Without a source rectangle the whole picture is copied, so its full size is compared: a
    // 64x64 picture drawn at 64x32 counts as scaled.
    const int sourceWidth = source ? source->w : texture.Width();
    const int sourceHeight = source ? source->h : texture.Height();
    if (sourceWidth != target.w || sourceHeight != target.h)
        ++_stats.ScaledCopies;
    if (_recording) {
        DrawCall call;
        call.Texture = texture.Sdl();
        call.HasSource = source != nullptr;
        if (source)
            call.Source = *source;
        call.Target = target;
        call.Modulation = modulation;
        call.Blend = BlendFor(texture, modulation);
        Record(std::move(call));
    }
}

void Renderer::CopyRotated(const Texture& texture, const SDL_Rect* source, const SDL_FRect& target, double angle,
                           SDL_Color modulation)
{
    Modulate(texture, modulation);
    // The null centre makes SDL turn the picture about the middle of the target, clockwise in
    // degrees. A rotated copy counts as scaled whatever its size.
    SDL_RenderCopyExF(_renderer, texture.Sdl(), source, &target, angle, nullptr, SDL_FLIP_NONE);
    ++_stats.DrawCalls;
    ++_stats.ScaledCopies;
    if (_recording) {
        DrawCall call;
        call.What = DrawCall::Kind::CopyRotated;
        call.Texture = texture.Sdl();
        call.HasSource = source != nullptr;
        if (source)
            call.Source = *source;
        call.RotatedTarget = target;
        call.Angle = angle;
        call.Modulation = modulation;
        call.Blend = BlendFor(texture, modulation);
        Record(std::move(call));
    }
}

void Renderer::Fill(const SDL_Rect& target, SDL_Color color)
{
    const SDL_BlendMode blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(_renderer, blend);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_renderer, &target);
    ++_stats.DrawCalls;
    if (_recording) {
        DrawCall call;
        call.What = DrawCall::Kind::Fill;
        call.Target = target;
        call.Modulation = color;
        call.Blend = blend;
        Record(std::move(call));
    }
}

void Renderer::Geometry(const Texture& texture, const std::vector<SDL_Vertex>& vertices)
{
    // Geometry takes its tint from the vertex colours, so the picture's own modulation is put back
    // to neutral. Blending stays on even for an opaque picture, because the vertices may be
    // translucent.
    SDL_SetTextureColorMod(texture.Sdl(), 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.Sdl(), 255);
    SDL_SetTextureBlendMode(texture.Sdl(), SDL_BLENDMODE_BLEND);
    // No index list is passed, so each three vertices in turn form one triangle.
    SDL_RenderGeometry(_renderer, texture.Sdl(), vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    ++_stats.DrawCalls;
    if (_recording) {
        DrawCall call;
        call.What = DrawCall::Kind::Geometry;
        call.Texture = texture.Sdl();
        call.Vertices = vertices;
        Record(std::move(call));
    }
}

void Renderer::SetClip(const SDL_Rect* clip)
{
    SDL_RenderSetClipRect(_renderer, clip);
    if (_recording) {
        DrawCall call;
        call.What = DrawCall::Kind::Clip;
        call.HasClip = clip != nullptr;
        if (clip)
            call.Target = *clip;
        Record(std::move(call));
    }
}

void Renderer::Record(DrawCall call)
{
    if (_recording)
        _recording->push_back(std::move(call));
}

}
