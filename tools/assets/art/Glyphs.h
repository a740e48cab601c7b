#pragma once
#include "art/ArtColor.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace korvel {

// Single-colour pictograms drawn into a square of side size centred on (cx, cy): the UI icons
// and the emblems on badges, medals and challenge art.
class Glyphs {
public:
    // The names Draw knows, in a stable order.
    static const std::vector<std::string>& Names();
    // Draws the named glyph; returns false for an unknown name.
    static bool Draw(cairo_t* cr, const std::string& name, double cx, double cy, double size, const ArtColor& color);
};

}
