/*
 * Lets SDL_image write a PNG straight into memory. Encode wraps the picture's pixels in a surface
 * and builds an SDL stream whose callbacks append to a local byte vector, which is returned once
 * saving has succeeded. The stream only borrows that vector, through its user data pointer.
 */
#include "engine/PngEncoder.h"

#include "core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace korvel {

namespace {
// An SDL stream that appends what is written to a byte vector.
size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
}

Sint64 Size(SDL_RWops* stream)
{
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}

// Only telling where the end is: the stream is written from start to end.
Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence)
{
    // A zero offset from the current position or from the end both mean the end, because writes
    // only append.
    if (offset != 0 || whence == RW_SEEK_SET)
        return SDL_SetError("the PNG stream cannot seek");
    return Size(stream);
}

// Frees the stream alone; the bytes belong to Encode.
int Close(SDL_RWops* stream)
{
    SDL_FreeRW(stream);
    return 0;
}
}

std::vector<std::uint8_t> PngEncoder::Encode(const PixelImage& image)
{
    std::vector<std::uint8_t> bytes;
    // The surface shares the picture's pixels without owning them, so freeing it leaves them
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Pixels.data()), image.Width,
                                                              image.Height, 32, image.Width * PixelImage::CHANNELS,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = surface ? SDL_AllocRW() : nullptr;
    if (!stream) {
        Log::Error(std::string("Cannot encode the picture: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return {};
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = Size;
    stream->seek = Seek;
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = Write;
    stream->close = Close;
    stream->hidden.unknown.data1 = &bytes;
    // The 1 has the call close the stream, which frees it through Close.
    const bool saved = IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error(std::string("Cannot encode the picture: ") + SDL_GetError());
        return {};
    }
    return bytes;
}

}
