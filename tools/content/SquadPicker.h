#pragma once
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// Fills a formation's slots from a pool of cards, one card per footballer, the way a coach
// would: every slot first takes the best card of its own position, slots left over take the
// best card of the closest position (the squad model's position fit).
class SquadPicker {
public:
    struct Candidate {
        std::string Key;
        std::string Position;
        int Rating = 0;
    };

    // One card key per slot, in slot order; nothing when the pool has fewer cards than slots.
    // Among equal ratings the earlier candidate wins, so the pick is the same on every build.
    static std::optional<std::vector<std::string>> Pick(const std::vector<std::string>& slotPositions,
                                                        const std::vector<Candidate>& candidates);
};

}
