#include "data/SettingsKeys.h"
#include "engine/WholeNumber.h"

namespace korvel {

int GetWholeNumber(const SettingsStore& settings, TextKey key) { return ReadWholeNumber(Get(settings, key)); }

}
