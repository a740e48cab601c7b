/*
 * Cuts a text at each separator by scanning from left to right, the last piece running to the end.
 */
#include "ContentText.h"

namespace korvel {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

}
