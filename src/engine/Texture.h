#pragma once
#include <SDL.h>

namespace korvel {

// A picture uploaded to the renderer, freed with it. Opaque pictures are copied without
// blending, which the software renderer does about ten times faster.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque)
        : _texture(texture), _width(width), _height(height), _opaque(opaque)
    {
    }
    ~Texture() { SDL_DestroyTexture(_texture); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* Sdl() const { return _texture; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Opaque() const { return _opaque; }

private:
    SDL_Texture* _texture;
    int _width;
    int _height;
    bool _opaque;
};

}
