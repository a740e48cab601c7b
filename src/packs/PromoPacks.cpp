/*
 * Narrows the store's packs to the paid promos, orders them by keys drawn from `rnd`, and returns
 * at most COUNT pointers into the caller's vector.
 */
#include "packs/PromoPacks.h"
#include "data/DrawnKeys.h"

namespace korvel {

std::vector<StorePack*> PromoPacks::Select(std::vector<StorePack>& storePacks, Random& rnd)
{
    std::vector<StorePack*> candidates;
    for (auto& pack : storePacks)
        if (pack.IsPromo == "1" && pack.Cost > 0)
            candidates.push_back(&pack);
    auto promoPacks = SortByDrawnKeys(candidates, rnd);
    if (promoPacks.size() > COUNT)
        promoPacks.resize(COUNT);
    return promoPacks;
}

}
