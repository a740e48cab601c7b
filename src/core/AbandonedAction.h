#pragma once
#include <stdexcept>

namespace korvel {

// An action stopped part-way that has already told the player why (a save the disk refused):
// the tap or task that ran it ends there, and the game goes on.
class AbandonedAction : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
