#pragma once
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "data/SimulatedPackOdds.h"
#include "data/StorePack.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace korvel {

class PackDraw;

// The chances a pack gives, as the odds panel shows them before buying. What follows from
// the tier roll of one card alone is computed exactly; what depends on how the cards of a
// pack interact is measured over packs opened with the game's draw.
class PackOdds {
public:
    // How many packs of each kind the content builder opens to measure a pack's odds.
    static constexpr int SIMULATED_PACKS = 1000000;
    static constexpr std::uint64_t SIMULATION_SEED = 23;
    static constexpr std::array<int, 3> RATINGS { 84, 86, 90 };

    // Exact: the chance that a card of the pack is of each tier (by tier, 1 to 5). The roll
    // from 1 to 500 gives the tier by the pack's odds and a quality of it alike; a quality
    // without cards under the pack's filters gives no card and the card is rolled again, so
    // its share goes to the others in proportion. (Rolls again for a name the pack already
    // holds are the cards' interaction, left to the measurement.)
    static std::array<double, 6> CardTiers(const StorePack& pack, const std::vector<PlayerQuality>& qualities,
                                           const std::vector<Player>& players);

    // The qualities with cards in packs under the pack's filters: those its cards can be of.
    static std::set<std::string> QualitiesInPack(const StorePack& pack, const std::vector<Player>& players);

    // A chance as the game writes it: one decimal down to 0.1 %, two significant digits
    // below, "<0.001%" for what is rarer still.
    static std::string FormatChance(double chance);

    // Opens `packs` packs with the draw and counts what came out.
    static SimulatedPackOdds Simulate(PackDraw& draw, const StorePack& pack, int packs);
};

}
