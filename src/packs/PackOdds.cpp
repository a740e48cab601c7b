/*
 * Works out a pack's chances in two ways. CardTiers computes those of a single card from the odds
 * and the qualities that have cards under the filters; Simulate opens packs with the real draw and
 * counts how many held each tier, rating or applied guarantee. FormatChance turns either kind into
 * text.
 */
#include "packs/PackOdds.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"
#include "packs/PackCandidates.h"
#include "packs/PackDraw.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace korvel {

std::array<double, 6> PackOdds::CardTiers(const StorePack& pack, const std::vector<PlayerQuality>& qualities,
                                          const std::vector<Player>& players)
{
    const auto yieldingQualities = QualitiesInPack(pack, players);

    // The rolls from 1 to 500 each tier takes: tier 5 up to t1, tier 4 above it up to t2, ...
    const auto odds = SplitText(pack.QualityOdds, ':');
    std::array<int, 6> rolls {};
    int below = 0;
    for (int tier = 5; tier >= 1; --tier) {
        const auto i = static_cast<std::size_t>(5 - tier);
        const int upTo = tier > 1 ? std::clamp(i < odds.size() ? ReadWholeNumber(odds[i]) : 0, 0, PackDraw::ROLL_SIDES)
                                  : PackDraw::ROLL_SIDES;
        // A threshold no higher than an earlier one gives its tier no rolls, as in the draw.
        rolls[static_cast<std::size_t>(tier)] = std::max(upTo - below, 0);
        below = std::max(below, upTo);
    }

    std::array<double, 6> chances {};
    double total = 0;
    for (int tier = 1; tier <= 5; ++tier) {
        int ofTier = 0;
        int yielding = 0;
        for (const auto& quality : qualities) {
            if (quality.SortQuality != tier)
                continue;
            ++ofTier;
            yielding += yieldingQualities.count(quality.Id) > 0 ? 1 : 0;
        }
        const auto t = static_cast<std::size_t>(tier);
        // Only the yielding part of a tier counts. If tier 5 has 100 rolls and yields fully, and
        // tier 1 has 400 with one quality of two yielding, the weights are 100 and 200, so the
        // chances become 1/3 and 2/3.
        if (ofTier > 0)
            chances[t] = rolls[t] * static_cast<double>(yielding) / ofTier;
        total += chances[t];
    }
    // With no yielding tier the chances stay 0 instead of being divided by 0.
    if (total > 0)
        for (auto& chance : chances)
            chance /= total;
    return chances;
}

std::set<std::string> PackOdds::QualitiesInPack(const StorePack& pack, const std::vector<Player>& players)
{
    std::set<std::string> qualities;
    for (const auto& card : players)
        if (card.InPacks == "1" && PackCandidates::Admits(card, pack.AllNation, pack.AllLeague, pack.AllPosition))
            qualities.insert(card.ClassId);
    return qualities;
}

SimulatedPackOdds PackOdds::Simulate(PackDraw& draw, const StorePack& pack, int packs)
{
    std::map<std::string, int> tierOf;
    for (int tier = 1; tier <= 5; ++tier)
        for (const PlayerQuality* quality : draw.QualitiesOfTier(tier))
            tierOf[quality->Id] = tier;
    std::array<std::int64_t, 6> withTier {};
    std::array<std::int64_t, RATINGS.size()> withRating {};
    std::int64_t guaranteed = 0;
    for (int i = 0; i < packs; ++i) {
        const auto outcome = draw.Draw(pack);
        // Flags, so that a pack with three cards of a tier counts once for it.
        std::array<bool, 6> tiers {};
        int best = 0;
        for (const Player* card : outcome.Cards) {
            const auto found = tierOf.find(card->ClassId);
            if (found != tierOf.end())
                tiers[static_cast<std::size_t>(found->second)] = true;
            best = std::max(best, card->Rating);
        }
        for (std::size_t tier = 1; tier <= 5; ++tier)
            withTier[tier] += tiers[tier];
        // The best card decides: an 87 counts for 84 and 86 but not 90.
        for (std::size_t r = 0; r < RATINGS.size(); ++r)
            withRating[r] += best >= RATINGS[r];
        guaranteed += outcome.GuaranteeApplied;
    }
    const auto share = [packs](std::int64_t count) { return packs > 0 ? static_cast<float>(count) / packs : 0.0f; };
    SimulatedPackOdds odds;
    odds.Id = pack.Id;
    odds.Packs = packs;
    odds.Tier1 = share(withTier[1]);
    odds.Tier2 = share(withTier[2]);
    odds.Tier3 = share(withTier[3]);
    odds.Tier4 = share(withTier[4]);
    odds.Tier5 = share(withTier[5]);
    odds.Guarantee = share(guaranteed);
    // The indices follow the order of RATINGS.
    odds.Rated84 = share(withRating[0]);
    odds.Rated86 = share(withRating[1]);
    odds.Rated90 = share(withRating[2]);
    return odds;
}

std::string PackOdds::FormatChance(double chance)
{
    const double percent = chance * 100.0;
    char text[32];
    if (chance <= 0)
        return "0%";
    if (chance >= 1)
        return "100%";
    // One decimal would round this up to 100.0%, while a full 100% is kept for certainty.
    if (percent >= 99.95)
        return "99.9%";
    // Below 0.1 two significant digits are kept, so 0.0347 reads 0.035%; the floor of 0.001 keeps
    // %g out of exponent notation.
    if (percent >= 0.1)
        std::snprintf(text, sizeof text, "%.1f%%", percent);
    else if (percent >= 0.001)
        std::snprintf(text, sizeof text, "%.2g%%", percent);
    else
        return "<0.001%";
    return text;
}

}
