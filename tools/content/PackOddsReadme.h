#pragma once
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/SimulatedPackOdds.h"
#include "data/StorePack.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel {

// The pack table of content/README.md, from the same figures the odds panel shows: the
// chances per card computed from each pack's odds, the rest as the builder measured them.
class PackOddsReadme {
public:
    using MeasuredOdds = std::function<const SimulatedPackOdds*(const std::string& packId)>;

    // The table in Markdown, one line a pack, in table order.
    static std::string Table(const std::vector<StorePack>& packs, const std::vector<PlayerQuality>& qualities,
                             const std::vector<Player>& players, const MeasuredOdds& measured);
};

}
