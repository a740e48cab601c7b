/*
 * Draws the cards of a store pack at random. The constructor indexes the cards in packs by quality
 * and by rating; a draw then rolls a tier from the pack's odds, picks one of its qualities and a
 * card of that, and rolls again when nothing or a repeated name comes out. A guarantee the drawn
 * cards miss takes over one slot at the end. Candidates and plans are cached and never refreshed,
 * and the indexes point into the catalogues given to the constructor, so those must outlive the
 * draw and not be resized.
 */
#include "packs/PackDraw.h"
#include "core/Log.h"
#include "packs/PackFallbacks.h"
#include "core/Random.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"

#include <algorithm>

namespace korvel {

namespace {
const std::vector<Player*> NO_CARDS;
const std::vector<const PlayerQuality*> NO_QUALITIES;

// Reads the cumulative thresholds, filling missing ones with 0, which no roll can meet. "10:50"
// gives 10, 50, 0, 0: a roll of 30 is tier 4, and 60 passes every threshold and lands in tier 1.
std::array<int, 4> ThresholdsOf(const std::string& qualityOdds)
{
    const auto odds = SplitText(qualityOdds, ':');
    std::array<int, 4> thresholds {};
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        thresholds[i] = i < odds.size() ? ReadWholeNumber(odds[i]) : 0;
    return thresholds;
}

bool ByRating(const Player* a, const Player* b)
{
    return a->Rating < b->Rating;
}

// Whether a natural draw can still add a card: one in packs, of a quality whose tier the odds
// can roll, within the filters, with a name the pack does not hold yet. While there is one,
// every attempt may succeed, and the draw keeps to the odds however narrow the content.
bool CanYieldNewName(const StorePack& pack, const std::vector<PlayerQuality>& qualities, const std::vector<Player*>& inPacks,
                     const std::vector<Player*>& drawn)
{
    // Tier 5 takes the rolls 1 to t1, tier 4 those above t1 up to t2, ..., tier 1 the rest.
    const auto odds = ThresholdsOf(pack.QualityOdds);
    // `below` is the highest threshold so far; a tier has rolls only if its own goes beyond it, as
    // RollTier takes the first threshold that fits. With 10:50:50:200 tier 3 is left out, and with
    // a last threshold of 500 or more tier 1 is.
    int below = 0;
    std::vector<int> tiers;
    for (std::size_t i = 0; i <= 4; ++i) {
        const int upTo = i < 4 ? std::min(odds[i], PackDraw::ROLL_SIDES) : PackDraw::ROLL_SIDES;
        if (upTo > below)
            tiers.push_back(5 - static_cast<int>(i));
        below = std::max(below, upTo);
    }
    // A card whose ClassId matches no quality of a reachable tier cannot come from a natural draw,
    // so it must not keep the loop in Draw alive.
    const auto rolled = [&](const std::string& qualityId) {
        return std::any_of(qualities.begin(), qualities.end(), [&](const PlayerQuality& quality) {
            return quality.Id == qualityId && std::find(tiers.begin(), tiers.end(), quality.SortQuality) != tiers.end();
        });
    };
    return std::any_of(inPacks.begin(), inPacks.end(), [&](const Player* card) {
        return (pack.AllNation.empty() || card->Nation == pack.AllNation)
            && (pack.AllLeague.empty() || card->League == pack.AllLeague)
            && (pack.AllPosition.empty() || pack.AllPosition.find(card->Position) != std::string::npos)
            && !PackFallbacks::HasName(drawn, card->Name) && rolled(card->ClassId);
    });
}
}

PackDraw::PackDraw(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players, Random& random)
    : _qualities(qualities), _random(random)
{
    for (const auto& quality : _qualities) {
        // A quality with a tier outside 1 to 5 joins no list and so is never rolled.
        if (quality.SortQuality >= 1 && quality.SortQuality <= 5)
            _qualitiesOfTier[static_cast<std::size_t>(quality.SortQuality)].push_back(&quality);
        if (quality.SortQuality == 3 || quality.SortQuality == 4)
            _specialQualities.push_back(&quality);
    }
    // Every roll filters one quality's cards; index them once instead of scanning all cards.
    for (auto& card : players) {
        if (card.InPacks != "1")
            continue;
        _inPacks.push_back(&card);
        _inPacksByQuality[card.ClassId].push_back(&card);
    }
    // Sorted copies serve the binary searches in SelectRandomSinglePlayerOverride, while the
    // unsorted lists keep catalogue order.
    for (const auto& [quality, cards] : _inPacksByQuality) {
        auto& sorted = _byRating[quality] = cards;
        std::stable_sort(sorted.begin(), sorted.end(), ByRating);
    }
}

std::unique_ptr<IPackDraw> PackDraw::Create(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players,
                                            Random& random)
{
    return std::make_unique<PackDraw>(qualities, players, random);
}

const std::vector<Player*>& PackDraw::CardsOf(const std::string& qualityId) const
{
    const auto found = _inPacksByQuality.find(qualityId);
    return found == _inPacksByQuality.end() ? NO_CARDS : found->second;
}

const std::vector<Player*>& PackDraw::ByRatingOf(const std::string& qualityId) const
{
    const auto found = _byRating.find(qualityId);
    return found == _byRating.end() ? NO_CARDS : found->second;
}

const std::vector<const PlayerQuality*>& PackDraw::QualitiesOfTier(int tier) const
{
    return tier >= 1 && tier <= 5 ? _qualitiesOfTier[static_cast<std::size_t>(tier)] : NO_QUALITIES;
}

const PackCandidates& PackDraw::Candidates(const std::string& quality, const std::string& nation, const std::string& league,
                                           const std::string& position)
{
    std::string key;
    key.reserve(quality.size() + nation.size() + league.size() + position.size() + 3);
    // The line breaks keep the fields apart, so that "ab" with "c" and "a" with "bc" make
    // different keys.
    key.append(quality).append(1, '\n').append(nation).append(1, '\n').append(league).append(1, '\n').append(position);
    auto found = _candidates.find(key);
    if (found == _candidates.end())
        found = _candidates.emplace(std::move(key), PackCandidates(CardsOf(quality), nation, league, position)).first;
    // An unordered_map keeps its elements in place when it grows, so the plans can hold pointers
    // to these candidates.
    return found->second;
}

// Packs with the same odds and filters share one plan; the card count and guarantee are left out
// of the key because the plan does not depend on them.
const PackDraw::Plan& PackDraw::PlanOf(const StorePack& pack)
{
    std::string key;
    key.append(pack.QualityOdds).append(1, '\n').append(pack.AllNation).append(1, '\n').append(pack.AllLeague);
    key.append(1, '\n').append(pack.AllPosition);
    auto found = _plans.find(key);
    if (found != _plans.end())
        return found->second;
    Plan plan;
    plan.Thresholds = ThresholdsOf(pack.QualityOdds);
    // A quality without candidates is still listed, so it keeps its share of the tier's picks.
    for (int tier = 1; tier <= 5; ++tier)
        for (const PlayerQuality* quality : QualitiesOfTier(tier))
            plan.Tiers[static_cast<std::size_t>(tier)].emplace_back(
                quality, &Candidates(quality->Id, pack.AllNation, pack.AllLeague, pack.AllPosition));
    return _plans.emplace(std::move(key), std::move(plan)).first->second;
}

// The first threshold at or above the roll wins. With 5:25:100:300 tier 5 takes 5 of the 500
// rolls, tier 4 takes 20, tier 3 75, tier 2 200 and tier 1 the last 200.
int PackDraw::RollTier(const std::array<int, 4>& thresholds)
{
    const int roll = _random.Range(1, ROLL_SIDES);
    if (roll <= thresholds[0])
        return 5;
    if (roll <= thresholds[1])
        return 4;
    if (roll <= thresholds[2])
        return 3;
    if (roll <= thresholds[3])
        return 2;
    return 1;
}

// Ignores the pack's filters, so the quality may have no card for this pack; null when the rolled
// tier has no quality.
const PlayerQuality* PackDraw::GetPackPlayerQuality(const StorePack& pack)
{
    return PackFallbacks::PickUniform(QualitiesOfTier(RollTier(ThresholdsOf(pack.QualityOdds))), _random);
}

Player* PackDraw::SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation, const std::string& league,
                                           const std::string& position)
{
    return Candidates(quality.Id, nation, league, position).Pick(_random);
}

// Picks evenly among the quality's cards rated from `overrideRating` to 4 above it, or among all
// of them when it is 0; null if there are none. For 84 and ratings 82, 84, 86, 88, 90 the bounds
// enclose 84 to 88, so one of three is drawn.
Player* PackDraw::SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating)
{
    const auto& cards = ByRatingOf(quality);
    if (overrideRating == 0)
        return PackFallbacks::PickUniform(cards, _random);
    Player bound;
    bound.Rating = overrideRating;
    const auto from = std::lower_bound(cards.begin(), cards.end(), &bound, ByRating);
    bound.Rating = overrideRating + 4;
    const auto to = std::upper_bound(from, cards.end(), &bound, ByRating);
    if (from == to)
        return nullptr;
    return *(from + _random.Range(0, static_cast<int>(to - from) - 1));
}

std::vector<Player*> PackDraw::GetPlayersFromPack(const StorePack& pack)
{
    return Draw(pack).Cards;
}

PackDraw::Outcome PackDraw::Draw(const StorePack& pack)
{
    const int count = std::max(pack.PlayerCount, 0);
    const int overrideRating = ReadWholeNumber(pack.OverrideRating);
    const Plan& plan = PlanOf(pack);

    std::string guaranteedQuality;
    const auto guarantee = SplitText(pack.OverrideQuality, ':');
    // The guarantee is rolled once per pack, before any card; without a second part there is no
    // roll and no guaranteed quality.
    if (guarantee.size() >= 2 && _random.Range(0, 100) <= ReadWholeNumber(guarantee[1])) {
        if (guarantee[0] == "sp") {
            if (const auto* chosen = PackFallbacks::PickUniform(_specialQualities, _random))
                guaranteedQuality = chosen->Id;
        } else {
            guaranteedQuality = guarantee[0];
        }
    }
    const bool hasQuality = !guaranteedQuality.empty();

    Outcome outcome;
    std::vector<Player*>& drawn = outcome.Cards;
    drawn.reserve(static_cast<std::size_t>(count));
    bool found = false;
    // Five cards get 1000 attempts for the pack as a whole, not 200 for each slot.
    int attemptsLeft = ATTEMPTS_PER_CARD * std::max(count, 1);
    bool relaxed = false;
    while (static_cast<int>(drawn.size()) < count) {
        // A spent budget only relaxes the rules when no attempt could succeed any more.
        if (attemptsLeft == 0 && !relaxed && CanYieldNewName(pack, _qualities, _inPacks, drawn))
            attemptsLeft = ATTEMPTS_PER_CARD * std::max(count, 1);
        Player* card = nullptr;
        if (attemptsLeft > 0) {
            --attemptsLeft;
            const auto& ofTier = plan.Tiers[static_cast<std::size_t>(RollTier(plan.Thresholds))];
            if (!ofTier.empty())
                card = ofTier[static_cast<std::size_t>(_random.Range(0, static_cast<int>(ofTier.size()) - 1))].second->Pick(
                    _random);
            // The retry starts from the tier roll again, so the share of what cannot be drawn
            // passes to the rest in proportion.
            if (!card || PackFallbacks::HasName(drawn, card->Name))
                continue;
        } else {
            if (!relaxed)
                Log::Error("ERROR: Pack " + pack.Id + " cannot yield " + std::to_string(count)
                           + " different names under its filters; filling from the nearest cards");
            relaxed = true;
            card = PackFallbacks::FillUnfillable(pack, _inPacks, drawn, _random);
            if (!card)
                break; // no card in the content at all
        }
        drawn.push_back(card);
        // Notes whether the cards already meet the guarantee. A rating here has no upper limit,
        // unlike the window in which a replacement is first sought.
        if (overrideRating == 0 && hasQuality)
            found = found || card->ClassId == guaranteedQuality;
        else if (overrideRating != 0 && hasQuality)
            found = found || (card->ClassId == guaranteedQuality && card->Rating >= overrideRating);
        else if (overrideRating != 0)
            found = found || card->Rating >= overrideRating;
    }
    // Read before the guarantee, which may overwrite the first slot.
    if (!drawn.empty())
        outcome.FirstNatural = drawn.front();

    // Applies the guarantee only if there is one and it is unmet; an empty pack has no slot to
    // replace.
    if ((overrideRating != 0 || hasQuality) && !found && !drawn.empty()) {
        Player* replacement = SelectRandomSinglePlayerOverride(guaranteedQuality, overrideRating);
        if (!replacement)
            replacement = PackFallbacks::GuaranteeFallback(guaranteedQuality.empty() ? _inPacks : CardsOf(guaranteedQuality),
                                                           guaranteedQuality, overrideRating, _random);
        if (replacement) {
            drawn[static_cast<std::size_t>(_random.Range(0, static_cast<int>(drawn.size()) - 1))] = replacement;
            outcome.GuaranteeApplied = true;
        }
    }
    return outcome;
}

}
