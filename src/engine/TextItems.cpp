/*
 * Cuts a paragraph into stretches that share a font slot, a bidi level and a script, and turns the
 * logical order of a line's pieces into their visual order. Split asks ICU for a level per byte,
 * walks the text by grapheme cluster, picks a font for each cluster and joins equal neighbours.
 * The font picked for one cluster influences the next, so clusters have to be visited in reading
 * order. Nothing is kept between calls.
 */
#include "engine/TextItems.h"

#include "core/UnicodeText.h"
#include "engine/FontLibrary.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <memory>

namespace korvel {

namespace {
// Lets unique_ptr close the ICU object on each way out of ByteLevels, the failing ones included.
struct BidiDeleter {
    void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// The embedding level of every byte of the paragraph.
std::vector<int> ByteLevels(std::string_view paragraph)
{
    // ICU works on UTF-16, so every unit remembers the byte its code point starts at. A four-byte
    // emoji becomes two units that share one byte offset.
    std::vector<UChar> units;
    std::vector<std::size_t> byteOfUnit;
    for (std::size_t i = 0, length = 0; i < paragraph.size(); i += length) {
        const auto code = static_cast<UChar32>(UnicodeText::Decode(paragraph, i, length));
        UChar pair[2];
        int32_t count = 0;
        U16_APPEND_UNSAFE(pair, count, code);
        for (int32_t k = 0; k < count; ++k) {
            units.push_back(pair[k]);
            byteOfUnit.push_back(i);
        }
    }
    std::vector<int> levels(paragraph.size(), 0);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_openSized(static_cast<int32_t>(units.size()), 0, &status));
    if (U_SUCCESS(status))
        ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* unitLevels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    // On failure every byte stays at level 0 and the paragraph is treated as left to right.
    if (!unitLevels || U_FAILURE(status))
        return levels;
    // Spreads each unit's level over the bytes up to the next unit's start. The first half of a
    // surrogate pair has an empty range, and the second half fills all four bytes.
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        const std::size_t begin = byteOfUnit[unit];
        const std::size_t end = unit + 1 < units.size() ? byteOfUnit[unit + 1] : paragraph.size();
        for (std::size_t b = begin; b < end; ++b)
            levels[b] = unitLevels[unit];
    }
    return levels;
}

// Joiners and variation selectors often have no glyph, so CoversAll skips them rather than reject
// a font for lacking one.
bool IsIgnorable(char32_t code)
{
    return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Whether the character asks for the emoji picture rather than a text glyph.
bool WantsEmoji(const std::vector<char32_t>& codes)
{
    // The first selector or modifier found decides: U+FE0E forces text even on a character that is
    // a picture by default. Needs at least one code, because the fallback reads the front one.
    for (char32_t code : codes) {
        if (code == 0xFE0E)
            return false;
        if (code == 0xFE0F || code == 0x20E3 || (code >= 0x1F3FB && code <= 0x1F3FF))
            return true;
    }
    return u_hasBinaryProperty(static_cast<UChar32>(codes.front()), UCHAR_EMOJI_PRESENTATION);
}

bool CoversAll(FontLibrary& fonts, std::string_view family, int slot, const std::vector<char32_t>& codes)
{
    for (char32_t code : codes)
        if (!IsIgnorable(code) && !fonts.Covers(family, slot, code))
            return false;
    return true;
}

// The tests run from most to least specific, and slot 0 is the answer when no font has the
// character. Without the check of `previous` against the emoji slot, a digit after an emoji would
// stay in the emoji font if that font has digits.
int ChooseSlot(FontLibrary& fonts, std::string_view family, const std::vector<char32_t>& codes, bool common, int previous)
{
    const int emoji = fonts.EmojiSlot();
    if (emoji >= 0 && WantsEmoji(codes) && fonts.Covers(family, emoji, codes.front()))
        return emoji;
    // Spaces, digits and punctuation stay in the font around them when it has them.
    if (common && previous >= 0 && previous != emoji && CoversAll(fonts, family, previous, codes))
        return previous;
    for (int slot = 0; slot < fonts.ChainLength(); ++slot)
        if (slot != emoji && CoversAll(fonts, family, slot, codes))
            return slot;
    // No font has the whole cluster, so one that has its first code point will do, even the emoji
    // font.
    for (int slot = 0; slot < fonts.ChainLength(); ++slot)
        if (fonts.Covers(family, slot, codes.front()))
            return slot;
    return 0;
}

// Combining marks inherit their script and are passed over, so the base letter decides.
// USCRIPT_COMMON means that no code point had a script of its own.
UScriptCode ScriptOf(const std::vector<char32_t>& codes)
{
    for (char32_t code : codes) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(static_cast<UChar32>(code), &status);
        if (U_SUCCESS(status) && script != USCRIPT_COMMON && script != USCRIPT_INHERITED)
            return script;
    }
    return USCRIPT_COMMON;
}
}

std::vector<TextItems::Item> TextItems::Split(std::string_view paragraph, std::string_view family, FontLibrary& fonts)
{
    struct Character {
        std::size_t begin, end;
        int slot, level;
        UScriptCode script;
    };
    const std::vector<int> levels = ByteLevels(paragraph);
    const auto bounds = UnicodeText::CharacterBounds(paragraph);
    std::vector<Character> characters;
    int previous = -1;
    for (std::size_t c = 0; c + 1 < bounds.size(); ++c) {
        std::vector<char32_t> codes;
        for (std::size_t i = bounds[c], length = 0; i < bounds[c + 1]; i += length)
            codes.push_back(UnicodeText::Decode(paragraph, i, length));
        const UScriptCode script = ScriptOf(codes);
        previous = ChooseSlot(fonts, family, codes, script == USCRIPT_COMMON, previous);
        // The level of the first byte stands for the whole cluster, which keeps a cluster inside
        // one item.
        characters.push_back({ bounds[c], bounds[c + 1], previous, levels[bounds[c]], script });
    }
    // Common characters belong to the script before them (or, leading, the one after).
    UScriptCode last = USCRIPT_COMMON;
    for (auto& character : characters)
        last = character.script = character.script == USCRIPT_COMMON ? last : character.script;
    // Only leading common characters are still unset, and this pass fills them from the right: in
    // "(abc" the bracket becomes Latin. A paragraph with no script at all stays common.
    last = USCRIPT_COMMON;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it)
        last = it->script = it->script == USCRIPT_COMMON ? last : it->script;

    std::vector<Item> items;
    for (const auto& character : characters) {
        const std::string script = uscript_getShortName(character.script);
        if (!items.empty() && items.back().Slot == character.slot && items.back().Level == character.level
            && items.back().Script == script) {
            items.back().End = character.end;
            continue;
        }
        items.push_back({ character.begin, character.end, character.slot, character.level, script });
    }
    return items;
}

std::vector<int> TextItems::VisualOrder(const std::vector<int>& levels)
{
    std::vector<int> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    if (levels.empty())
        return order;
    // For levels 0, 1, 1, 0 the order is 0, 2, 1, 3: the right-to-left pair swaps places.
    std::vector<UBiDiLevel> bidiLevels(levels.begin(), levels.end());
    ubidi_reorderVisual(bidiLevels.data(), static_cast<int32_t>(bidiLevels.size()), order.data());
    return order;
}

}
