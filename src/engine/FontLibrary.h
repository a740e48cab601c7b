#pragma once
#include "engine/FontFace.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace korvel {

// The fonts of the package's fonts/ folder, by family. A file "Family-Style.ttf" (or .otf)
// gives the family "Family"; the style "Bold" is its bold face, any other its regular one.
// Families without a bold file are emboldened by the font engine.
//
// Every family draws what its own font lacks with the fallback fonts that FALLBACK_LIST names
// in the folder, tried in its order: a family's chain is its own font (slot 0), then those.
class FontLibrary {
public:
    static constexpr const char* DEFAULT_FAMILY = "Roboto";
    // One font file a line, in the order they are tried: "FILE [face N] [emoji]" (a font
    // collection's face, the colour emoji font); "#" starts a comment.
    static constexpr const char* FALLBACK_LIST = "fallbacks.txt";
    // Below this pixel size glyphs are placed at quarter pixels.
    static constexpr int OVERSAMPLE_BELOW = 32;
    static constexpr int OVERSAMPLE = 4;

    explicit FontLibrary(const std::filesystem::path& folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // How many fonts the chains hold: the family's own and the fallbacks.
    int ChainLength() const { return 1 + static_cast<int>(_fallbacks.size()); }
    // The chain slot of the colour emoji font, or -1.
    int EmojiSlot() const { return _emojiSlot; }

    // A font of the family's chain at a pixel size (the em height); an unknown family falls
    // back to the default one (logged once). Empty when that font cannot be opened.
    FontFace Face(std::string_view family, bool bold, int slot, int pixelSize);
    // Whether the font in that slot of the family's chain has a glyph for the code point.
    bool Covers(std::string_view family, int slot, char32_t code);

private:
    struct Family {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    struct Fallback {
        std::filesystem::path file;
        int face = 0;
        // Unknown (-1) until the font is first used.
        int bitmap = -1;
    };
    const Family* Resolve(std::string_view family);
    // The file, the face in it and whether it is emboldened, for a slot of a chain.
    bool Locate(std::string_view family, bool bold, int slot, Fallback& font, bool& embolden);
    TTF_Font* Open(const Fallback& font, bool embolden, int pixelSize, int oversample);
    void ReadFallbacks(const std::filesystem::path& folder);

    std::map<std::string, Family, std::less<>> _families;
    std::vector<Fallback> _fallbacks;
    int _emojiSlot = -1;
    std::map<std::tuple<std::string, int, bool, int, int>, TTF_Font*> _open;
    std::vector<std::string> _reportedMissing;
};

}
