/*
 * Reads a text setting, or its default, as a number.
 */
#include "data/SettingsKeys.h"
#include "core/WholeNumber.h"

namespace korvel {

int GetWholeNumber(const SettingsStore& settings, TextKey key)
{
    return ReadWholeNumber(Get(settings, key));
}

}
