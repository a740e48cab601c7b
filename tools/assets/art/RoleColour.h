#pragma once
#include "art/Colour.h"

#include <string>

namespace korvel::art {

// The colours that tell the roles apart, so that the formation pictures and the position
// badges agree.
class RoleColour {
public:
    // Goalkeeper orange, defenders blue, midfielders green, attackers red; a code of none of
    // these roles gets other.
    static Colour Of(const std::string& code, const Colour& other);
    static Colour Attack();
};

}
