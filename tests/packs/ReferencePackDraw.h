#pragma once
#include "data/IPackDraw.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/StorePack.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {

class Random;

// The pack draw as it was before it gathered each pack's candidates once: every attempt
// filters the quality's cards and rolls the thinning for each high-rated one. Kept only as
// the reference the faster draw must match in distribution.
class ReferencePackDraw final : public IPackDraw {
public:
    // Natural draws tried per card of the pack before the draw checks that one can still
    // succeed (and relaxes its rules if none can).
    static constexpr int ATTEMPTS_PER_CARD = 200;

    ReferencePackDraw(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players, Random& random);

    std::vector<Player*> GetPlayersFromPack(const StorePack& pack) override;
    const PlayerQuality* GetPackPlayerQuality(const StorePack& pack) override;
    Player* SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                     const std::string& position) override;
    Player* SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating) override;

private:
    const std::vector<Player*>& CardsOf(const std::string& qualityId) const;

    const std::vector<PlayerQuality>& _qualities;
    std::vector<Player*> _inPacks;
    std::unordered_map<std::string, std::vector<Player*>> _inPacksByQuality;
    Random& _random;
};

}
