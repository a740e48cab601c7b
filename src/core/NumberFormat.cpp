/*
 * Turns whole numbers into text, placing the commas by hand so that the locale has no say.
 */
#include "core/NumberFormat.h"

namespace korvel {

std::string FormatGrouped(long long value)
{
    const bool negative = value < 0;
    // Negating as unsigned also covers the lowest long long, whose magnitude doesn't fit the
    // signed type.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 12500 gets one at i = 2.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

std::string GetFormatedInt(long long value)
{
    return value > 9 ? FormatGrouped(value) : std::to_string(value);
}

}
