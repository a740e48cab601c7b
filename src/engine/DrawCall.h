#pragma once
#include <SDL.h>

#include <vector>

namespace korvel {

// One SDL call of a frame as the renderer issued it, so a benchmark can replay the frame
// straight to SDL and compare.
struct DrawCall {
    enum class Kind { Clear, Copy, CopyRotated, Fill, Geometry, Clip };

    Kind What = Kind::Copy;
    SDL_Texture* Texture = nullptr;
    bool HasSource = false;
    SDL_Rect Source {};
    SDL_Rect Target {};
    SDL_FRect RotatedTarget {};
    double Angle = 0.0;
    SDL_Color Modulation { 255, 255, 255, 255 };
    SDL_BlendMode Blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> Vertices;
    // Clip calls: no clip when false.
    bool HasClip = false;
};

}
