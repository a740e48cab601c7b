/*
 * Words an objective's qualifier, measured value and target as rich text, with the colours written
 * as tags inside the strings.
 */
#include "sbc/ObjectiveLines.h"

#include "core/Log.h"

namespace korvel {

std::string ObjectiveLines::GetObjectiveText(const std::string& objective)
{
    if (objective == "mi")
        return "min";
    if (objective == "ma")
        return "max";
    if (objective == "ex")
        return "exactly";
    Log::Error("WRONG objective target");
    // Target still appends its part after this empty word, so such a line begins with ": ".
    return {};
}

std::string ObjectiveLines::Currently(const SbcObjective& objective)
{
    return std::string("currently: <color=") + (objective.Done ? "green" : "red") + ">" + std::to_string(objective.Num)
        + "</color>";
}

std::string ObjectiveLines::Target(const SbcObjective& objective)
{
    return GetObjectiveText(objective.Objective) + ": <color=green>" + objective.TargetText() + "</color>";
}

}
