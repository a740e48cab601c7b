/*
 * Loads four font files through FreeType, wraps them as cairo faces and picks one for a given
 * text. Instance builds the single object on first use; FaceFor then decodes the text and looks
 * each visible character up in the FreeType face.
 */
#include "art/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <cairo-ft.h>

#include <array>
#include <stdexcept>
#include <string>

namespace korvel {

namespace {
// The order must match the Typeface enum, whose values index this array and the two face arrays in
// Loaded.
constexpr std::array<const char*, 4> FONT_FILES { KORVEL_FONT_BEBAS_NEUE, KORVEL_FONT_ROBOTO_BOLD, KORVEL_FONT_ROBOTO_REGULAR,
                                                  KORVEL_FONT_DEJAVU_SANS };

// Cairo identifies user data by the address of this key, not by its content.
const cairo_user_data_key_t FT_FACE_KEY {};

// Decodes one UTF-8 code point at index i and advances i; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& i)
{
    auto byte = static_cast<unsigned char>(text[i++]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    if (byte >= 0x80 && extra == 0)
        return 0xFFFD;
    // The shift leaves the payload bits of the lead byte: 0xC3 has one extra byte, so the mask is
    // 0x1F and gives 3. With 0xA9 following, 3 << 6 | 0x29 is 0xE9.
    char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}
}

struct Fonts::Loaded {
    FT_Library library = nullptr;
    std::array<FT_Face, 4> ftFaces {};
    std::array<cairo_font_face_t*, 4> faces {};
};

Fonts& Fonts::Instance()
{
    // Lives to the end of the process on purpose: cairo keeps its own references to font faces
    // in static caches, so the FreeType library must never be released under it.
    static Fonts* fonts = new Fonts();
    return *fonts;
}

Fonts::Fonts() : _loaded(new Loaded())
{
    if (FT_Init_FreeType(&_loaded->library) != 0)
        throw std::runtime_error("cannot start FreeType");
    for (size_t i = 0; i < FONT_FILES.size(); ++i) {
        if (FT_New_Face(_loaded->library, FONT_FILES[i], 0, &_loaded->ftFaces[i]) != 0)
            throw std::runtime_error(std::string("cannot load the font ") + FONT_FILES[i] + " (run scripts/deps.sh)");
        _loaded->faces[i] = cairo_ft_font_face_create_for_ft_face(_loaded->ftFaces[i], 0);
        // Ties the FreeType face to the cairo face, which releases it when cairo drops its last
        // reference.
        cairo_font_face_set_user_data(_loaded->faces[i], &FT_FACE_KEY, _loaded->ftFaces[i],
                                      [](void* face) { FT_Done_Face(static_cast<FT_Face>(face)); });
    }
}

cairo_font_face_t* Fonts::FaceFor(Typeface typeface, std::string_view text) const
{
    auto index = static_cast<size_t>(typeface);
    FT_Face face = _loaded->ftFaces[index];
    for (size_t i = 0; i < text.size();) {
        char32_t code = NextCodePoint(text, i);
        // Glyph index 0 means the font lacks the character. A single miss moves the whole text to
        // the fallback; spaces and control characters are not tested.
        if (code > ' ' && FT_Get_Char_Index(face, code) == 0)
            return _loaded->faces[static_cast<size_t>(Typeface::Fallback)];
    }
    return _loaded->faces[index];
}

}
