#pragma once
#include <string>

namespace korvel {

// How one group or challenge entry of the lists is drawn.
struct SbcEntry {
    // "1/2" or "3 available"; empty: the count is hidden.
    std::string CountText;
    bool DoneMark = false;
    // Challenges only: the open mark of a challenge that can be solved once.
    bool NotDoneMark = false;
    // A solved entry is shown but takes no touch.
    bool Tappable = true;
};

}
