/*
 * Cuts a slot's text at its first two colons and reads the parts strictly, with one exception type
 * for every malformed text.
 */
#include "core/SlotText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace korvel {

namespace {
bool ParseNumber(std::string_view text, float& value)
{
    const char* end = text.data() + text.size();
    // Stopping short of the end refuses "1x"; isfinite refuses "inf" and "nan", which from_chars
    // accepts.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

[[noreturn]] void Malformed(std::string_view text)
{
    throw std::invalid_argument("slot text is not x:y:code: \"" + std::string(text) + "\"");
}
}

SlotText ParseSlotText(std::string_view text)
{
    const auto first = text.find(':');
    // A missing first colon carries npos over, as npos + 1 would wrap to 0 and search again.
    const auto second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos)
        Malformed(text);
    SlotText slot;
    slot.Position = std::string(text.substr(second + 1));
    // A third colon ends up in the code and is refused there.
    if (!ParseNumber(text.substr(0, first), slot.X) || !ParseNumber(text.substr(first + 1, second - first - 1), slot.Y)
        || slot.Position.empty() || slot.Position.find(':') != std::string::npos)
        Malformed(text);
    return slot;
}

}
