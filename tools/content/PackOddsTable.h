#pragma once
#include "ContentSources.h"
#include "ContentTable.h"

#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/SimulatedPackOdds.h"
#include "data/StorePack.h"

#include <vector>

namespace korvel {

// The measured odds of every pack of the content: each pack kind opened `packs` times with
// the game's draw over the content's cards, from a fixed seed per pack, so the same content
// always gives the same figures. Pack kinds are measured side by side.
class PackOddsTable {
public:
    PackOddsTable(const ContentSources& sources, int packs);

    const std::vector<SimulatedPackOdds>& Odds() const { return _odds; }
    // The rows of the packOdds table of info23.db.
    ContentTable Table() const;

    // The content's records as the game loads them, for the draw.
    static std::vector<PlayerQuality> Qualities(const ContentSources& sources);
    static std::vector<Player> Cards(const ContentSources& sources);
    static std::vector<StorePack> Packs(const ContentSources& sources);

private:
    std::vector<SimulatedPackOdds> _odds;
};

}
