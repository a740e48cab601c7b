#pragma once
#include "ContentIndex.h"
#include "ContentSources.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"

#include <vector>

namespace korvel {

// A squad's Overall, rating plus chemistry, computed with the game's squad model from the
// content's cards, qualities and formations.
class SquadOverall {
public:
    // The sources must have passed ContentRules, so every name a squad uses resolves.
    SquadOverall(const ContentSources& sources, const ContentIndex& index);

    int Of(const ContentTable& squads, std::size_t row) const;

private:
    const ContentSources& _sources;
    const ContentIndex& _index;
    std::vector<Player> _cards;
    std::vector<PlayerQuality> _qualities;
};

}
