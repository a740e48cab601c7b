/*
 * Parses an int without throwing: std::from_chars leaves the 0 in place when no number follows or
 * it overflows.
 */
#include "core/WholeNumber.h"

#include <charconv>

namespace korvel {

int ReadWholeNumber(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    int value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

}
