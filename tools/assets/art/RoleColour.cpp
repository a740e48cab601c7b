/*
 * Finds the colour for a position code by comparing it with fixed sets, letter case included.
 */
#include "art/RoleColour.h"

#include <set>

namespace korvel::art {

Colour RoleColour::Of(const std::string& code, const Colour& other)
{
    // Static, so the sets are built on the first call only. No code is in two of them, so each has
    // one possible colour.
    static const std::set<std::string> DEFENCE { "RB", "RWB", "CB", "LB", "LWB" };
    static const std::set<std::string> MIDFIELD { "CDM", "CM", "CAM", "RM", "LM" };
    static const std::set<std::string> ATTACK { "RW", "LW", "RF", "LF", "CF", "ST" };
    if (code == "GK")
        return Colour::FromRgb(0xF29F05);
    if (DEFENCE.count(code))
        return Colour::FromRgb(0x1E6FD9);
    if (MIDFIELD.count(code))
        return Colour::FromRgb(0x1FA35B);
    if (ATTACK.count(code))
        return Attack();
    return other;
}

Colour RoleColour::Attack()
{
    return Colour::FromRgb(0xD93A3A);
}

}
