/*
 * Maps a position code to a colour by exact, case-sensitive lookup in fixed sets.
 */
#include "art/RoleColor.h"

#include <set>

namespace korvel {

ArtColor RoleColor::Of(const std::string& code, const ArtColor& other)
{
    // The sets are built once, on the first call. They share no code, so the order of the tests
    // does not change the result.
    static const std::set<std::string> DEFENCE { "RB", "RWB", "CB", "LB", "LWB" };
    static const std::set<std::string> MIDFIELD { "CDM", "CM", "CAM", "RM", "LM" };
    static const std::set<std::string> ATTACK { "RW", "LW", "RF", "LF", "CF", "ST" };
    if (code == "GK")
        return ArtColor::FromRgb(0xF29F05);
    if (DEFENCE.count(code))
        return ArtColor::FromRgb(0x1E6FD9);
    if (MIDFIELD.count(code))
        return ArtColor::FromRgb(0x1FA35B);
    if (ATTACK.count(code))
        return Attack();
    return other;
}

ArtColor RoleColor::Attack()
{
    return ArtColor::FromRgb(0xD93A3A);
}

}
