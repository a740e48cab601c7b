/*
 * Splits an objective's Value at its first dot and compares a measured number with the target.
 */
#include "sbc/SbcObjective.h"

#include "core/WholeNumber.h"

namespace korvel {

std::string SbcObjective::TargetText() const
{
    return Value.substr(0, Value.find('.'));
}

std::string SbcObjective::Id() const
{
    const auto dot = Value.find('.');
    return dot == std::string::npos ? std::string() : Value.substr(dot + 1);
}

bool SbcObjective::Meets(int num) const
{
    // For "3.gold" the target is 3: "mi" accepts 3 and 4, "ma" 3 and 2.
    const int target = ReadWholeNumber(TargetText());
    if (Objective == "mi")
        return num >= target;
    if (Objective == "ma")
        return num <= target;
    if (Objective == "ex")
        return num == target;
    return false;
}

}
