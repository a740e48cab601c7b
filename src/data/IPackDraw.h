#pragma once
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/StorePack.h"

#include <string>
#include <vector>

namespace korvel {

// The draw of a pack's cards over the loaded catalogues, behind DatabaseManager's draw
// entries; the packs subsystem provides it.
class IPackDraw {
public:
    virtual ~IPackDraw() = default;

    // PlayerCount cards in draw order.
    virtual std::vector<Player*> GetPlayersFromPack(const StorePack& pack) = 0;
    // One quality roll on the pack's odds.
    virtual const PlayerQuality* GetPackPlayerQuality(const StorePack& pack) = 0;
    // One card of a quality under the filters (empty: any); none when no card passes them.
    virtual Player* SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                             const std::string& position)
        = 0;
    // One guaranteed card of a quality, rated overrideRating to overrideRating + 4 unless it is 0.
    virtual Player* SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating) = 0;
};

}
