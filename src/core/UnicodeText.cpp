/*
 * Splits UTF-8 text into user-perceived characters with ICU's break iterator, counts, cuts and
 * trims by them, and converts between code points and bytes. Counting, cutting and trimming all
 * work on the offset list from CharacterBounds, so they agree on where a character ends. Decode
 * reads the bytes for both the fallback split and the test for spaces. Nothing is kept between
 * calls, and the views returned point into the caller's text, which must outlive them.
 */
#include "core/UnicodeText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace korvel {

namespace {
// Invisible characters people type as, or paste with, spaces.
bool IsSpace(char32_t code)
{
    // The four listed code points do not have Unicode's White_Space property, so ICU's test alone
    // would miss them.
    return u_isUWhiteSpace(static_cast<UChar32>(code)) || code == 0x200B || code == 0x2060 || code == 0xFEFF || code == 0x180E;
}

// True only when every code point of the character is a space: a space carrying a combining accent
// is visible and stays.
bool IsSpaceCharacter(std::string_view text, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end;) {
        std::size_t length = 0;
        if (!IsSpace(UnicodeText::Decode(text, i, length)))
            return false;
        i += length;
    }
    return true;
}
}

std::vector<std::size_t> UnicodeText::CharacterBounds(std::string_view text)
{
    std::vector<std::size_t> bounds { 0 };
    if (text.empty())
        return bounds;
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The iterator can be null after a failure, so it is touched only while the status is good.
    if (U_SUCCESS(status))
        breaks->setText(utext, status);
    if (U_FAILURE(status)) {
        // Without the break rules, every code point is a character.
        for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
            Decode(text, i, length);
            bounds.push_back(i + length);
        }
    } else {
        for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next())
            bounds.push_back(static_cast<std::size_t>(at));
    }
    utext_close(utext);
    // The text's length must close the list, or the last character would have no end.
    if (bounds.back() != text.size())
        bounds.push_back(text.size());
    return bounds;
}

int UnicodeText::CountCharacters(std::string_view text)
{
    // "ab" has the bounds {0, 1, 2}: 3 - 1 = 2 characters. Empty text has {0}, which gives 0.
    return static_cast<int>(CharacterBounds(text).size()) - 1;
}

std::string_view UnicodeText::FirstCharacters(std::string_view text, int count)
{
    const auto bounds = CharacterBounds(text);
    // For "ab" a count of 1 gives 2 < 3 and cuts at bounds[1] = 1; a count of 2 gives 3 >= 3 and
    // returns it all, as a negative count does.
    if (count < 0 || static_cast<std::size_t>(count) + 1 >= bounds.size())
        return text;
    return text.substr(0, bounds[static_cast<std::size_t>(count)]);
}

std::string_view UnicodeText::TrimSpaces(std::string_view text)
{
    const auto bounds = CharacterBounds(text);
    std::size_t first = 0, last = bounds.size() - 1;
    // In a text of spaces only, first runs up to last and the result is empty.
    while (first < last && IsSpaceCharacter(text, bounds[first], bounds[first + 1]))
        ++first;
    while (last > first && IsSpaceCharacter(text, bounds[last - 1], bounds[last]))
        --last;
    return text.substr(bounds[first], bounds[last] - bounds[first]);
}

char32_t UnicodeText::Decode(std::string_view text, std::size_t offset, std::size_t& length)
{
    length = 1;
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80)
        return lead;
    const std::size_t size = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (size == 0 || offset + size > text.size())
        return 0xFFFD;
    // Keeps the lead's payload bits. For "é" (C3 A9) the size is 2, the mask 0x1F and the code 3;
    // the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0xFF >> (size + 1));
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[offset + k]);
        if ((next & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (next & 0x3F);
    }
    // Set only after every continuation byte has passed, so a broken sequence advances the caller
    // by one byte.
    length = size;
    return code;
}

void UnicodeText::Append(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}
