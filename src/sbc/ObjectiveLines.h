#pragma once
#include "sbc/SbcObjective.h"

#include <string>

namespace korvel {

// The texts of one row of the objectives panel.
class ObjectiveLines {
public:
    // "min" for "mi", "max" for "ma", "exactly" for "ex"; any other qualifier logs
    // "WRONG objective target" and has no word.
    static std::string GetObjectiveText(const std::string& objective);
    // "currently: " and the measured value, green when met, red otherwise.
    static std::string Currently(const SbcObjective& objective);
    // The qualifier's word, ": " and the target in green ("min: 3").
    static std::string Target(const SbcObjective& objective);
};

}
