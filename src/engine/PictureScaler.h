#pragma once
#include <SDL.h>

namespace korvel {

// Resizes pictures once, so that they are drawn with unscaled copies. Shrinking averages
// every source pixel a target pixel covers; enlarging interpolates linearly. Works on
// premultiplied colours, so transparent edges keep their colour.
class PictureScaler {
public:
    // A new ARGB8888 surface of the given size from an ARGB8888 one; the caller frees it.
    static SDL_Surface* Resize(SDL_Surface* source, int width, int height);
};

}
