#include "data/SettingsKeys.h"

#include <charconv>

namespace korvel {

int GetWholeNumber(const SettingsStore& settings, TextKey key)
{
    const auto text = Get(settings, key);
    int value = 0;
    const auto* begin = text.data();
    while (begin != text.data() + text.size() && *begin == ' ')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

}
