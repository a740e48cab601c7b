#pragma once
#include "core/Random.h"
#include "data/Player.h"
#include "data/StorePack.h"

#include <string>
#include <vector>

namespace korvel {

// The steps every pack draw shares, among them what it falls back on when the content leaves
// a pack's rules no card.
struct PackFallbacks {
    static bool HasName(const std::vector<Player*>& cards, const std::string& name);

    template <typename T>
    static T* PickUniform(const std::vector<T*>& candidates, Random& random)
    {
        if (candidates.empty())
            return nullptr;
        return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size()) - 1))];
    }

    // A card for a slot no quality can fill. One rule is relaxed at a time: first the filters
    // and different names are kept across every quality in packs, then a repeated name is
    // allowed, then the filters are dropped.
    static Player* FillUnfillable(const StorePack& pack, const std::vector<Player*>& inPacks, const std::vector<Player*>& drawn,
                                  Random& random);
    // A guarantee no card meets: the nearest rating of `pool` (the guaranteed quality's cards,
    // or every card in packs without a quality), at or above `overrideRating` first. Logs the
    // content's fault.
    static Player* GuaranteeFallback(const std::vector<Player*>& pool, const std::string& quality, int overrideRating,
                                     Random& random);
};

}
