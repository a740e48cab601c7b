#include "packs/PackCandidates.h"
#include "core/Random.h"

#include <cmath>

namespace korvel {

namespace {
Player* PickUniform(const std::vector<Player*>& cards, Random& random)
{
    return cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(cards.size()) - 1))];
}

// A uniform number in [0, 1) with all 53 bits of a double.
double UnitInterval(Random& random)
{
    const std::uint64_t high = random.NextUInt32() >> 5U;
    const std::uint64_t low = random.NextUInt32() >> 6U;
    return static_cast<double>((high << 26U) | low) * 0x1.0p-53;
}

// The expected share of `low` cards among the survivors when each of `high` cards survives
// with chance `survives`. The binomial weights are built outward from their largest one, so
// none of them underflows before it matters, and divided by their sum, so the rounding of the
// largest one cancels out.
double LowShare(std::size_t low, std::size_t high, double survives)
{
    if (low == 0)
        return 0;
    if (high == 0)
        return 1;
    const auto n = static_cast<double>(high);
    const double odds = survives / (1 - survives);
    const auto mode = std::min(high, static_cast<std::size_t>(std::floor((n + 1) * survives)));
    std::vector<double> weight(high + 1, 0.0);
    weight[mode] = 1;
    for (std::size_t k = mode; k < high; ++k)
        weight[k + 1] = weight[k] * static_cast<double>(high - k) / static_cast<double>(k + 1) * odds;
    for (std::size_t k = mode; k > 0; --k)
        weight[k - 1] = weight[k] * static_cast<double>(k) / static_cast<double>(high - k + 1) / odds;
    double total = 0;
    double share = 0;
    for (std::size_t k = 0; k <= high; ++k) {
        total += weight[k];
        share += weight[k] * static_cast<double>(low) / static_cast<double>(low + k);
    }
    return share / total;
}
}

PackCandidates::PackCandidates(const std::vector<Player*>& ofQuality, const std::string& nation, const std::string& league,
                               const std::string& position)
{
    for (Player* card : ofQuality)
        if (Admits(*card, nation, league, position))
            (card->Rating >= THINNED_FROM_RATING ? _high : _low).push_back(card);
    _lowChance = LowShare(_low.size(), _high.size(),
                          static_cast<double>(SURVIVES_BELOW - 1) / static_cast<double>(SURVIVAL_ROLLS));
}

bool PackCandidates::Admits(const Player& card, const std::string& nation, const std::string& league, const std::string& position)
{
    return (nation.empty() || card.Nation == nation) && (league.empty() || card.League == league)
        && (position.empty() || position.find(card.Position) != std::string::npos);
}

Player* PackCandidates::Pick(Random& random) const
{
    // With one group empty the thinning changes nothing: every card of the other is alike.
    if (_high.empty())
        return _low.empty() ? nullptr : PickUniform(_low, random);
    if (_low.empty())
        return PickUniform(_high, random);
    return PickUniform(UnitInterval(random) < _lowChance ? _low : _high, random);
}

}
