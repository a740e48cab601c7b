#pragma once
#include <cairo.h>

#include <string_view>

namespace korvel {

// The typefaces the art writes with (the Debian fonts the game also ships).
enum class Typeface { Headline, Bold, Regular, Fallback };

// Loads the font files once per process and hands them to cairo.
class Fonts {
public:
    static Fonts& Instance();

    // The face for this text: the asked typeface, or DejaVu Sans when the asked one lacks a
    // glyph of the text (invented names may use letters Bebas Neue does not carry).
    cairo_font_face_t* FaceFor(Typeface typeface, std::string_view text) const;

private:
    Fonts();
    struct Loaded;
    Loaded* _loaded;
};

}
