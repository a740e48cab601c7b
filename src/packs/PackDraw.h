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

// The draw of a pack's cards, over the loaded catalogues and the unseeded random source.
// Content that can fill the pack is drawn by its odds, however narrow. On content that breaks
// the pack rules it still ends: once no natural draw can add a new name, a slot gets the
// nearest card that can be justified.
class PackDraw final : public IPackDraw {
public:
    // Natural draws tried per card of the pack before the draw checks that one can still
    // succeed (and relaxes its rules if none can).
    static constexpr int ATTEMPTS_PER_CARD = 200;

    PackDraw(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players, Random& random);
    // The draw DatabaseManager hands out, over its catalogues once the cards are loaded.
    static std::unique_ptr<IPackDraw> Create(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players,
                                             Random& random);

    std::vector<Player*> GetPlayersFromPack(const StorePack& pack) override;
    const PlayerQuality* GetPackPlayerQuality(const StorePack& pack) override;
    Player* SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                     const std::string& position) override;
    Player* SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating) override;

private:
    const std::vector<Player*>& CardsOf(const std::string& qualityId) const;
    Player* FillUnfillable(const StorePack& pack, const std::vector<Player*>& drawn);
    Player* GuaranteeFallback(const std::string& quality, int overrideRating);

    const std::vector<PlayerQuality>& _qualities;
    std::vector<Player*> _inPacks;
    std::unordered_map<std::string, std::vector<Player*>> _inPacksByQuality;
    Random& _random;
};

}
