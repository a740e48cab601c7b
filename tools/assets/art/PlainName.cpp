/*
 * Accepts or refuses a string as a bare file name by its length, its start, any ".." and a scan of
 * its bytes.
 */
#include "art/PlainName.h"

namespace korvel {

bool PlainName::IsPlain(std::string_view name)
{
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would fail as control
        // characters without the cast.
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

}
