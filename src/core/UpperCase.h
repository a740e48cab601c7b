#pragma once
#include <string>

namespace korvel {

// Upper case for any script the platform's Unicode tables know (glibc's C.UTF-8), so that
// "ø" becomes "Ø" as "a" becomes "A": the names the player types (club, squads) are kept so.
// Text that is not valid UTF-8 is kept as it is.
std::string ToUpperCase(const std::string& text);

}
