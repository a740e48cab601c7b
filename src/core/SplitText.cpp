/*
 * Cuts a text at each separator: n separators give n + 1 parts.
 */
#include "core/SplitText.h"

namespace korvel {

std::vector<std::string> SplitText(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        // After a trailing separator this equals the size, which substr accepts as empty.
        start = end + 1;
    }
}

}
