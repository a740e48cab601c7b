/*
 * Reads typed text as ratings and keeps the two ends in order. Both edits limit the value to 75 to
 * 99, but the maximum wins a conflict: lowering it pulls the minimum along, while a minimum set
 * too high is cut to the maximum.
 */
#include "club/MinMaxRange.h"

#include <charconv>
#include <optional>

namespace korvel {

namespace {
// A whole number with an optional sign, spaces around it allowed, as a number field gives it.
std::optional<int> ReadWholeNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes a minus sign but no plus, so the plus is dropped here.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects "8a", where reading stops early, and numbers too large for an int.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}

bool MinMaxRange::MaxEditEnded(std::string_view text)
{
    const auto value = ReadWholeNumber(text);
    if (!value)
        return false;
    _maxRating = *value < LOWEST_RATING ? LOWEST_RATING : *value > HIGHEST_RATING ? HIGHEST_RATING : *value;
    if (_maxRating < _minRating)
        _minRating = _maxRating;
    return true;
}

bool MinMaxRange::MinEditEnded(std::string_view text)
{
    const auto value = ReadWholeNumber(text);
    if (!value)
        return false;
    _minRating = *value > _maxRating ? _maxRating : *value;
    // Raising to 75 cannot pass the maximum, which is itself at least 75.
    if (_minRating < LOWEST_RATING)
        _minRating = LOWEST_RATING;
    return true;
}

}
