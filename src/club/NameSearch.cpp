/*
 * Splits text into plain, case-folded words and tests whether typed words begin words of a name.
 * Query and name go through the same WordsOf, so both lose accents and case alike; the query is
 * split once, in the constructor, and a name at each Matches call. WordsOf folds case, decomposes
 * the characters, then walks over them, dropping accents and ending words at spaces and
 * punctuation.
 */
#include "club/NameSearch.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace korvel {

namespace {
// Join reads "N'Golo" as "ngolo"; Split reads it as "n" and "golo".
enum class Apostrophes { Join, Split };

bool IsApostrophe(UChar32 code)
{
    return code == '\'' || code == '`' || code == 0x00B4 || code == 0x02BC || code == 0x2018 || code == 0x2019;
}

// Marks that only accent a letter (Latin, Greek and Cyrillic diacritics, Hebrew points, Arabic
// vowel signs) go; the vowel signs of Indic scripts spell the name and stay.
bool IsAccent(UChar32 code)
{
    if (u_charType(code) != U_NON_SPACING_MARK)
        return false;
    return (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) || (code >= 0x1DC0 && code <= 0x1DFF)
        || (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F) || (code >= 0x0591 && code <= 0x05C7)
        || (code >= 0x064B && code <= 0x065F) || code == 0x0670;
}

// Letters whose accent is part of the letter, so that no decomposition takes it off.
const char* PlainLetters(UChar32 code)
{
    // Small letters are enough here, because WordsOf folds the case first: "Ø" arrives as "ø".
    switch (code) {
    case 0x00F8: // ø
        return "o";
    case 0x0142: // ł
        return "l";
    case 0x0111: // đ
    case 0x00F0: // ð
        return "d";
    case 0x0127: // ħ
        return "h";
    case 0x0131: // ı
        return "i";
    case 0x00E6: // æ
        return "ae";
    case 0x0153: // œ
        return "oe";
    case 0x00FE: // þ
        return "th";
    default:
        return nullptr;
    }
}

bool IsWordPart(UChar32 code)
{
    // Marks count as word parts, so that the vowel signs IsAccent leaves in place do not cut a
    // word in two.
    return u_isalnum(code) || (U_GET_GC_MASK(code) & U_GC_M_MASK) != 0;
}

// Scripts whose names are written without spaces between their parts.
bool WrittenWithoutSpaces(std::string_view word)
{
    if (word.empty())
        return false;
    int32_t offset = 0;
    UChar32 code = 0;
    // Only the first character is read, so a word is judged by the script it begins with.
    U8_NEXT(reinterpret_cast<const uint8_t*>(word.data()), offset, static_cast<int32_t>(word.size()), code);
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(code, &status)) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_THAI:
    case USCRIPT_LAO:
    case USCRIPT_KHMER:
    case USCRIPT_MYANMAR:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> WordsOf(std::string_view text, Apostrophes apostrophes)
{
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    // Decomposition turns "é" into "e" and a separate accent, which the loop then drops. If the
    // normalizer is unavailable, the case-folded text is used as it is.
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFKDInstance(status);
    if (U_SUCCESS(status))
        folded = decompose->normalize(folded, status);

    std::vector<std::string> words;
    icu::UnicodeString word;
    auto endWord = [&] {
        if (word.isEmpty())
            return;
        std::string utf8;
        word.toUTF8String(utf8);
        words.push_back(std::move(utf8));
        word.remove();
    };
    // Steps by whole code points, since characters above U+FFFF take two UTF-16 units.
    for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
        const UChar32 code = folded.char32At(i);
        if (IsAccent(code))
            continue;
        if (IsApostrophe(code)) {
            if (apostrophes == Apostrophes::Split)
                endWord();
        } else if (const char* plain = PlainLetters(code)) {
            word.append(icu::UnicodeString(plain));
        } else if (IsWordPart(code)) {
            word.append(code);
        } else {
            endWord();
        }
    }
    // The last word has no separator after it to end it.
    endWord();
    return words;
}
}

NameSearch::NameSearch(std::string_view query) : _words(Words(query)) { }

std::vector<std::string> NameSearch::Words(std::string_view text)
{
    return WordsOf(text, Apostrophes::Join);
}

bool NameSearch::Matches(std::string_view name) const
{
    // A query of bare punctuation such as "-" leaves no words either, and so matches too.
    if (_words.empty())
        return true;
    // "N'Golo" is found as "ngolo" and as "golo".
    std::vector<std::string> nameWords = WordsOf(name, Apostrophes::Join);
    // Words without an apostrophe land in the list twice, which changes nothing for any_of.
    for (std::string& part : WordsOf(name, Apostrophes::Split))
        nameWords.push_back(std::move(part));
    return std::all_of(_words.begin(), _words.end(), [&](const std::string& typed) {
        return std::any_of(nameWords.begin(), nameWords.end(), [&](const std::string& word) {
            // rfind at position 0 tests for a beginning: "mar" fits "maria", but "ria" does not.
            // Two typed words may fit the same word of the name.
            return word.rfind(typed, 0) == 0 || (WrittenWithoutSpaces(word) && word.find(typed) != std::string::npos);
        });
    });
}

}
