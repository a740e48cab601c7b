/*
 * Escapes byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "core/Printable.h"

#include <cstdio>

namespace korvel {

std::string Printable(std::string_view text, PrintableSpaces spaces)
{
    const unsigned char lowest = spaces == PrintableSpaces::Keep ? 0x20 : 0x21;
    std::string out;
    // Read as unsigned, or bytes from 0x80 up could count as negative.
    for (const unsigned char c : text) {
        if (c < lowest || c > 0x7E || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}
