#pragma once
#include "engine/FontFace.h"
#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvel {

class Renderer;

// Strings rasterised once per font, pixel size and colour, and kept while they are drawn;
// a frame that draws only known strings rasterises nothing and uploads nothing. Colours are
// rasterised in, since the software renderer copies unmodulated pictures fastest.
class TextTextures {
public:
    explicit TextTextures(Renderer& renderer);

    // The string's picture, shaped in a direction and script (FontFace::Width); empty for an
    // empty string or a failed rasterisation.
    std::shared_ptr<Texture> Get(const FontFace& face, std::string_view text, bool rightToLeft, std::string_view script,
                                 SDL_Color color);
    // Whether a string at another pixel size than its layout's has held that size since the
    // previous frame (or is asked for twice in one), so it is worth rasterising; asked before
    // the font at that size is even opened. `font` is the string's slot in the family's chain.
    bool Settled(std::string_view family, bool bold, int font, int pixelSize, std::string_view text, SDL_Color color);
    // Ends a frame: strings unused for a while are dropped, and all but the ones drawn in this
    // frame or the one before once their pictures take more than BUDGET_BYTES.
    void EndFrame();

    static constexpr std::size_t BUDGET_BYTES = 6u << 20;

private:
    struct Key {
        TTF_Font* font;
        // Bitmap fonts share one font at every size.
        int height;
        bool rightToLeft;
        std::string script;
        std::uint32_t color;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastUsed;
    };

    Renderer& _renderer;
    std::unordered_map<Key, Entry, KeyHash> _strings;
    // Strings at sizes asked for, by a text key of family, boldness, size, colour and string.
    std::unordered_map<std::string, std::uint64_t> _asked;
    std::uint64_t _frame = 1;
    std::size_t _bytes = 0;
};

}
