/*
 * Decodes UTF-8 one code point at a time, maps each to upper case through the C.UTF-8 locale and
 * encodes it again. A sequence that fails the lead or continuation checks returns the input whole,
 * so no text comes back half converted. The locale is opened on the first call and kept for the
 * later ones; if it cannot be opened, only a to z change.
 */
#include "core/UpperCase.h"

#include <cwctype>
#include <locale.h>

namespace korvel {

std::string ToUpperCase(const std::string& text)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return text;
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return text;
            code = (code << 6) | (next & 0x3F);
        }
        // One code point gives one code point, so a letter is never expanded into two.
        if (unicode)
            code = static_cast<char32_t>(towupper_l(static_cast<wint_t>(code), unicode));
        else if (code >= 'a' && code <= 'z')
            code -= 'a' - 'A';
        // The length is chosen from the mapped code, since a capital can need fewer or more bytes
        // than its small letter: "ı" takes two, "I" one.
        if (code < 0x80) {
            upper += static_cast<char>(code);
        } else if (code < 0x800) {
            upper += static_cast<char>(0xC0 | (code >> 6));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            upper += static_cast<char>(0xE0 | (code >> 12));
            upper += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            upper += static_cast<char>(0xF0 | (code >> 18));
            upper += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            upper += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            upper += static_cast<char>(0x80 | (code & 0x3F));
        }
        i += length;
    }
    return upper;
}

}
