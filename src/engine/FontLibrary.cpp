/*
 * Finds the font files in a folder and hands out faces and coverage answers by family and slot.
 * Slot 0 is the named family, and slots from 1 up are the fallback list in its file order. Face
 * and Covers both go through Locate, which picks the file, and Open, which keeps each opened font
 * under its key until the destructor closes it. The faces handed out point at those fonts, so they
 * must not outlive the library.
 */
#include "engine/FontLibrary.h"

#include "core/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace korvel {

namespace {
// Bitmap fonts have one size; they are opened at it and scaled. Their line (ascent and
// descent) is drawn this many ems tall, as the colour emoji font's own is.
constexpr float BITMAP_LINE_EMS = 128.0f / 109.0f;
// Any size answers what a font covers.
constexpr int COVERAGE_PIXEL_SIZE = 16;
}

FontLibrary::FontLibrary(const std::filesystem::path& folder)
{
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = item.path().extension();
        if (!item.is_regular_file() || (extension != ".ttf" && extension != ".otf"))
            continue;
        const std::string stem = item.path().stem().string();
        const auto dash = stem.find('-');
        const std::string family = stem.substr(0, dash);
        const std::string style = dash == std::string::npos ? "" : stem.substr(dash + 1);
        Family& entry = _families[family];
        // A Regular file replaces any other style already stored, while the others only fill an
        // empty place, so a Regular file wins in whatever order the folder is listed.
        if (style == "Bold")
            entry.bold = item.path();
        else if (entry.regular.empty() || style == "Regular")
            entry.regular = item.path();
    }
    if (_families.empty())
        Log::Error("No fonts in " + folder.string());
    ReadFallbacks(folder);
}

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : _open)
        TTF_CloseFont(font);
}

void FontLibrary::ReadFallbacks(const std::filesystem::path& folder)
{
    std::ifstream list(folder / FALLBACK_LIST);
    std::string line;
    while (std::getline(list, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        Fallback font;
        std::string name, word;
        if (!(words >> name))
            continue;
        font.file = folder / name;
        bool emoji = false;
        while (words >> word) {
            if (word == "face")
                words >> font.face;
            else if (word == "emoji")
                emoji = true;
        }
        std::error_code error;
        if (!std::filesystem::is_regular_file(font.file, error)) {
            Log::Error("Fallback font not found: " + font.file.string());
            continue;
        }
        _fallbacks.push_back(font);
        // Taken after the push, so the number matches the slots, which count from 1.
        if (emoji)
            _emojiSlot = static_cast<int>(_fallbacks.size());
    }
}

const FontLibrary::Family* FontLibrary::Resolve(std::string_view family)
{
    if (auto it = _families.find(family); it != _families.end())
        return &it->second;
    // Logged once per family, though the lookup itself falls back on every call.
    if (std::find(_reportedMissing.begin(), _reportedMissing.end(), family) == _reportedMissing.end()) {
        _reportedMissing.emplace_back(family);
        Log::Error("Font not found: " + std::string(family));
    }
    if (auto it = _families.find(DEFAULT_FAMILY); it != _families.end())
        return &it->second;
    return _families.empty() ? nullptr : &_families.begin()->second;
}

bool FontLibrary::Locate(std::string_view family, bool bold, int slot, Fallback& font, bool& embolden)
{
    if (slot > 0) {
        if (slot > static_cast<int>(_fallbacks.size()))
            return false;
        Fallback& fallback = _fallbacks[static_cast<std::size_t>(slot - 1)];
        // The probe runs once per fallback, as the answer is written through the reference into
        // the list.
        if (fallback.bitmap < 0) {
            // A bitmap font answers every size with its one strike.
            TTF_Font* small = Open(fallback, false, COVERAGE_PIXEL_SIZE, 1);
            TTF_Font* large = Open(fallback, false, COVERAGE_PIXEL_SIZE * 4, 1);
            // Heights at 16 and 64 pixels that come out equal mean a single strike; a font that
            // fails to open counts as an outline font from then on.
            fallback.bitmap = small && large && TTF_FontHeight(small) == TTF_FontHeight(large) ? 1 : 0;
        }
        font = fallback;
        embolden = bold && font.bitmap == 0;
        return true;
    }
    const Family* resolved = Resolve(family);
    if (!resolved)
        return false;
    const bool boldFile = bold && !resolved->bold.empty();
    // A family with only a bold file uses it for both weights, and embolden then stays false, so
    // it is not thickened twice.
    font = Fallback { boldFile || resolved->regular.empty() ? resolved->bold : resolved->regular };
    embolden = bold && !boldFile;
    return true;
}

TTF_Font* FontLibrary::Open(const Fallback& font, bool embolden, int pixelSize, int oversample)
{
    // The bold style is set on the font itself, so the plain and emboldened forms need separate
    // entries.
    const auto key = std::make_tuple(font.file.string(), font.face, embolden, pixelSize, oversample);
    if (auto it = _open.find(key); it != _open.end())
        return it->second;
    const unsigned dpi = 72;
    // At 72 dpi a point is a pixel. Multiplying only the horizontal dpi widens the glyphs without
    // making them taller: a factor of 4 gives 288 by 72.
    TTF_Font* opened = TTF_OpenFontIndexDPI(font.file.string().c_str(), pixelSize, font.face, dpi * oversample, dpi);
    if (!opened) {
        // Failures are not stored, so the next request tries and logs again.
        Log::Error("Cannot open the font " + font.file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (embolden)
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    // Hinting rounds every advance to a whole pixel, which at small sizes moves letters by
    // a pixel or more: "CAD OC".
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    _open.emplace(key, opened);
    return opened;
}

FontFace FontLibrary::Face(std::string_view family, bool bold, int slot, int pixelSize)
{
    Fallback font;
    bool embolden = false;
    if (!Locate(family, bold, slot, font, embolden))
        return {};
    pixelSize = std::max(1, pixelSize);
    if (font.bitmap == 1) {
        // The key is the same as for the small probe in Locate, so that font is reused.
        TTF_Font* strike = Open(font, false, COVERAGE_PIXEL_SIZE, 1);
        if (!strike)
            return {};
        // At 109 pixels the line should be 128 tall; a strike 64 tall then gets a scale of 2.
        return FontFace(strike, 1, pixelSize * BITMAP_LINE_EMS / TTF_FontHeight(strike));
    }
    const int oversample = pixelSize < OVERSAMPLE_BELOW ? OVERSAMPLE : 1;
    TTF_Font* opened = Open(font, embolden, pixelSize, oversample);
    return opened ? FontFace(opened, oversample, 1.0f) : FontFace();
}

bool FontLibrary::Covers(std::string_view family, int slot, char32_t code)
{
    Fallback font;
    bool embolden = false;
    if (!Locate(family, false, slot, font, embolden))
        return false;
    TTF_Font* opened = Open(font, false, COVERAGE_PIXEL_SIZE, 1);
    return opened && TTF_GlyphIsProvided32(opened, static_cast<Uint32>(code)) != 0;
}

}
