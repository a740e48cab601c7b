/*
 * Looks up a pack's measured chance by tier number and maps the odds to their columns.
 */
#include "data/SimulatedPackOdds.h"

namespace korvel {

float SimulatedPackOdds::TierChance(int tier) const
{
    // Must stay in tier order, since tier 1 reads index 0 and tier 5 index 4; a tier outside 1 to
    // 5, such as 0 or 6, gives 0 instead of reading past the array.
    const float chances[] = { Tier1, Tier2, Tier3, Tier4, Tier5 };
    return tier >= 1 && tier <= 5 ? chances[tier - 1] : 0.0f;
}

const RowMapping<SimulatedPackOdds>& SimulatedPackOdds::Mapping()
{
    static const RowMapping<SimulatedPackOdds> mapping = [] {
        RowMapping<SimulatedPackOdds> m;
        m.Text("Id", &SimulatedPackOdds::Id)
            .Int("Packs", &SimulatedPackOdds::Packs)
            .Real("Tier1", &SimulatedPackOdds::Tier1)
            .Real("Tier2", &SimulatedPackOdds::Tier2)
            .Real("Tier3", &SimulatedPackOdds::Tier3)
            .Real("Tier4", &SimulatedPackOdds::Tier4)
            .Real("Tier5", &SimulatedPackOdds::Tier5)
            .Real("Guarantee", &SimulatedPackOdds::Guarantee)
            .Real("Rated84", &SimulatedPackOdds::Rated84)
            .Real("Rated86", &SimulatedPackOdds::Rated86)
            .Real("Rated90", &SimulatedPackOdds::Rated90);
        return m;
    }();
    return mapping;
}

}
