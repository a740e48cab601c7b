#include "SquadPicker.h"

#include "squads/SquadModel.h"

namespace korvel {

std::optional<std::vector<std::string>> SquadPicker::Pick(const std::vector<std::string>& slotPositions,
                                                          const std::vector<Candidate>& candidates)
{
    if (candidates.size() < slotPositions.size())
        return std::nullopt;
    std::vector<std::string> keys(slotPositions.size());
    std::vector<bool> used(candidates.size(), false);
    // Fit 3 (the slot's own position) for every slot before fit 2, and so on; a goalkeeper
    // in an outfield slot (fit 0) only when nothing else is left.
    for (int fit = 3; fit >= 0; --fit)
        for (std::size_t slot = 0; slot < slotPositions.size(); ++slot) {
            if (!keys[slot].empty())
                continue;
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i < candidates.size(); ++i)
                if (!used[i] && PositionFit(candidates[i].Position, slotPositions[slot]) >= fit
                    && (!best || candidates[i].Rating > candidates[*best].Rating))
                    best = i;
            if (best) {
                used[*best] = true;
                keys[slot] = candidates[*best].Key;
            }
        }
    return keys;
}

}
