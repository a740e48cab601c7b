#pragma once
#include "art/Fonts.h"

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// Sets text on the art: centred, shrunk to fit a width, added to the current path so that the
// caller fills it with a colour or a gradient and may stroke an outline.
class Lettering {
public:
    // Adds the text's outline to the path, centred on (cx, cy) by its capital height. The size
    // shrinks so the text is at most maxWidth wide. Returns the size used.
    static double CentredPath(cairo_t* cr, std::string_view text, Typeface typeface, double size, double cx, double cy,
                              double maxWidth);
    // Adds the text's outline bent along a circle around (cx, cy): centred at the top of the
    // circle reading clockwise, or at the bottom reading left to right. The size shrinks so the
    // text spans at most maxSweep radians. Returns the size used.
    static double ArcPath(cairo_t* cr, std::string_view text, Typeface typeface, double size, double cx, double cy, double radius,
                          bool bottom, double maxSweep);
    // The advance width of the text at that size.
    static double Width(cairo_t* cr, std::string_view text, Typeface typeface, double size);
    // The text split into its UTF-8 characters.
    static std::vector<std::string> Letters(std::string_view text);
    // Upper case for ASCII letters; other letters are left as they are.
    static std::string Upper(std::string_view text);
};

}
