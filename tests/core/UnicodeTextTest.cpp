#include "core/UnicodeText.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Emoji and marks spelled out, so that the cases show what they hold.
const std::string FAMILY = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // man ZWJ woman ZWJ girl
const std::string THUMB_DARK = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBF"; // thumbs up, dark skin tone
const std::string FLAG_BR = "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7";
const std::string KEYCAP_ONE = "1\xEF\xB8\x8F\xE2\x83\xA3";
const std::string E_CIRCUMFLEX_TILDE = "e\xCC\x82\xCC\x83"; // e, combining circumflex, combining tilde
const std::string HANGUL_JAMO = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB"; // han as conjoining jamo
const std::string NBSP = "\xC2\xA0", IDEOGRAPHIC_SPACE = "\xE3\x80\x80", ZERO_WIDTH_SPACE = "\xE2\x80\x8B";

TEST(UnicodeText, CountsAndCutsWhatAReaderCallsCharacters)
{
    struct Case {
        std::string text;
        int count;
        int keep;
        std::string kept;
    };
    const Case cases[] = {
        { "", 0, 3, "" },
        { "Korvel", 6, 3, "Kor" },
        { "ab" + FAMILY + "c", 4, 3, "ab" + FAMILY },
        { "ab" + FAMILY + "c", 4, 2, "ab" },
        { "x" + THUMB_DARK + FLAG_BR + FLAG_BR, 4, 3, "x" + THUMB_DARK + FLAG_BR },
        { KEYCAP_ONE + "2", 2, 1, KEYCAP_ONE },
        { "Nguy" + E_CIRCUMFLEX_TILDE + "n", 6, 5, "Nguy" + E_CIRCUMFLEX_TILDE },
        { HANGUL_JAMO + "x", 2, 1, HANGUL_JAMO },
        { "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 4, 2, "\xD7\xA9\xD7\x9C" },
        { "\xE5\x8C\x97\xE4\xBA\xAC", 2, 1, "\xE5\x8C\x97" },
        { "a\r\nb", 3, 2, "a\r\n" },
        // Bytes that are no UTF-8 are characters of their own and are kept as they are.
        { "a\xFF"
          "b",
          3, 2, "a\xFF" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnicodeText::CountCharacters(c.text), c.count);
        EXPECT_EQ(UnicodeText::FirstCharacters(c.text, c.keep), c.kept);
        const auto bounds = UnicodeText::CharacterBounds(c.text);
        EXPECT_EQ(bounds.front(), 0u);
        EXPECT_EQ(bounds.back(), c.text.size());
    }
}

TEST(UnicodeText, TrimsSpacesOfEveryKind)
{
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        { "THE EXTRAORDINARILY ", "THE EXTRAORDINARILY" },
        { "  korvel  fc\t", "korvel  fc" },
        { NBSP + "fc" + NBSP, "fc" },
        { NBSP + IDEOGRAPHIC_SPACE + ZERO_WIDTH_SPACE + " \xE2\x80\x83", "" },
        { "   ", "" },
        { "", "" },
        // A space carrying a mark is a character someone wrote, and an emoji keeps its
        // presentation selector.
        { " \xCC\x81", " \xCC\x81" },
        { "\xE2\x9D\xA4\xEF\xB8\x8F ", "\xE2\x9D\xA4\xEF\xB8\x8F" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeText::TrimSpaces(c.text), c.trimmed) << c.text;
}

}
}
