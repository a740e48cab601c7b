#pragma once
#include "data/IPackDraw.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/Squad.h"
#include "data/StorePack.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class Random;

// The rules over the catalogues that the subsystems own and DatabaseManager runs while it
// loads: the day's selections, each drawn from the seeded generator at its step of the
// loading order (the transfer list, then the promo packs, then the daily opponents and their
// rewards), and the pack draw behind its draw entries. The composition gives them from club,
// packs and matches.
struct CatalogueRules {
    // The day's transfer list out of the cards, as soon as they are loaded.
    std::function<std::vector<Player*>(std::vector<Player>& allPlayers, Random& rnd)> TransferList;
    // The day's promo packs out of the store packs, as soon as they are loaded.
    std::function<std::vector<StorePack*>(std::vector<StorePack>& storePacks, Random& rnd)> PromoPacks;
    // Today's easy, middle and hard opponents out of the prepared squads (none for a band
    // without one), then their rewards appended in the same order.
    std::function<std::vector<Squad*>(std::vector<Squad>& preSavedSquads, Random& rnd)> DailyOpponents;
    std::function<void(std::vector<std::string>& rewards, Random& rnd)> DailyRewards;
    // The draw over the loaded qualities and cards, rolling on the unseeded source.
    std::function<std::unique_ptr<IPackDraw>(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players,
                                             Random& random)>
        PackDraw;
};

}
