/*
 * Draws the cards of a pack by repeated attempts: each rolls a quality from the pack's odds, picks
 * one of its cards under the pack's filters and drops it if the name is already in the pack. When
 * a budget of attempts is spent, the draw either gets a new one, if a natural draw can still
 * succeed, or fills the remaining places through the fallbacks. Last, if the pack's guarantee
 * applies and no drawn card meets it, one card is replaced. All steps take their numbers from the
 * one shared generator, so their order decides the result for a given seed.
 */
#include "packs/ReferencePackDraw.h"
#include "core/Log.h"
#include "packs/PackFallbacks.h"
#include "core/Random.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"

#include <algorithm>

namespace korvel {

namespace {
// CardsOf returns a reference, so an unknown quality needs an empty list that outlives the call.
const std::vector<Player*> NO_CARDS;

// Whether a natural draw can still add a card: one in packs, of a quality whose tier the odds
// can roll, within the filters, with a name the pack does not hold yet. While there is one,
// every attempt may succeed, and the draw keeps to the odds however narrow the content.
bool CanYieldNewName(const StorePack& pack, const std::vector<PlayerQuality>& qualities, const std::vector<Player*>& inPacks,
                     const std::vector<Player*>& drawn)
{
    // Tier 5 takes the rolls 1 to t1, tier 4 those above t1 up to t2, ..., tier 1 the rest.
    const auto odds = SplitText(pack.QualityOdds, ':');
    // The highest roll already taken by a better tier. With odds 0:0:500:500 only the third entry
    // rises above it (500 over 0), so tier 3 is the only one that can be rolled.
    int below = 0;
    std::vector<int> tiers;
    for (std::size_t i = 0; i <= 4; ++i) {
        const int upTo = i < 4 ? std::min(i < odds.size() ? ReadWholeNumber(odds[i]) : 0, 500) : 500;
        if (upTo > below)
            tiers.push_back(5 - static_cast<int>(i));
        below = std::max(below, upTo);
    }
    // These tiers and the filters below must agree with GetPackPlayerQuality and
    // SelectRandomSinglePlayer. If this check accepted a card they can't draw, GetPlayersFromPack
    // would renew its budget without end; if it refused one they can, the rules would be relaxed
    // too early.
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

// Keeps pointers to the elements of players and a reference to qualities, so both must outlive
// this object and players must not reallocate.
ReferencePackDraw::ReferencePackDraw(const std::vector<PlayerQuality>& qualities, std::vector<Player>& players, Random& random)
    : _qualities(qualities), _random(random)
{
    // Every roll filters one quality's cards; index them once instead of scanning all cards.
    for (auto& card : players) {
        if (card.InPacks != "1")
            continue;
        _inPacks.push_back(&card);
        _inPacksByQuality[card.ClassId].push_back(&card);
    }
}

const std::vector<Player*>& ReferencePackDraw::CardsOf(const std::string& qualityId) const
{
    const auto found = _inPacksByQuality.find(qualityId);
    return found == _inPacksByQuality.end() ? NO_CARDS : found->second;
}

// One roll from 1 to 500 is compared with running totals, not separate shares. With 5:25:100:300,
// rolls 1 to 5 give tier 5, 6 to 25 tier 4, 26 to 100 tier 3, 101 to 300 tier 2 and the rest tier
// 1. A missing entry counts as 0, which no roll can reach.
const PlayerQuality* ReferencePackDraw::GetPackPlayerQuality(const StorePack& pack)
{
    const auto odds = SplitText(pack.QualityOdds, ':');
    auto threshold = [&](std::size_t i) { return i < odds.size() ? ReadWholeNumber(odds[i]) : 0; };
    const int roll = _random.Range(1, 500);
    int tier = 1;
    if (roll <= threshold(0))
        tier = 5;
    else if (roll <= threshold(1))
        tier = 4;
    else if (roll <= threshold(2))
        tier = 3;
    else if (roll <= threshold(3))
        tier = 2;
    std::vector<const PlayerQuality*> ofTier;
    for (const auto& quality : _qualities)
        if (quality.SortQuality == tier)
            ofTier.push_back(&quality);
    return PackFallbacks::PickUniform(ofTier, _random);
}

// An empty nation, league or position filters nothing. The position filter is one text that may
// name several positions, and a card passes if its own is found anywhere in it.
Player* ReferencePackDraw::SelectRandomSinglePlayer(const PlayerQuality& quality, const std::string& nation,
                                                    const std::string& league, const std::string& position)
{
    std::vector<Player*> candidates;
    for (Player* card : CardsOf(quality.Id)) {
        if (!nation.empty() && card->Nation != nation)
            continue;
        if (!league.empty() && card->League != league)
            continue;
        if (!position.empty() && position.find(card->Position) == std::string::npos)
            continue;
        candidates.push_back(card);
    }
    // Cards rated 84 and above survive the first pass 69 times in 99, so they come out less
    // often than their number alone would give.
    std::vector<Player*> kept;
    // The number is rolled only for cards rated 84 or more, so how far the generator advances
    // depends on the candidates.
    for (Player* card : candidates)
        if (card->Rating <= 83 || _random.Range(1, 99) < 70)
            kept.push_back(card);
    // The thinning may drop every candidate, for example a lone card rated 85 in 30 of 99 cases.
    // The full list then serves, so a quality that has matching cards still yields one.
    if (!kept.empty())
        return PackFallbacks::PickUniform(kept, _random);
    return PackFallbacks::PickUniform(candidates, _random);
}

// Looks for a card that meets the guarantee, without the pack's filters or the thinning. A rating
// of 85 accepts 85 to 89, and 0 accepts any rating.
Player* ReferencePackDraw::SelectRandomSinglePlayerOverride(const std::string& quality, int overrideRating)
{
    std::vector<Player*> candidates;
    for (Player* card : CardsOf(quality))
        if (overrideRating == 0 || (card->Rating >= overrideRating && card->Rating <= overrideRating + 4))
            candidates.push_back(card);
    return PackFallbacks::PickUniform(candidates, _random);
}

std::vector<Player*> ReferencePackDraw::GetPlayersFromPack(const StorePack& pack)
{
    const int count = std::max(pack.PlayerCount, 0);
    const int overrideRating = ReadWholeNumber(pack.OverrideRating);

    std::string guaranteedQuality;
    const auto guarantee = SplitText(pack.OverrideQuality, ':');
    // The second part is a chance in percent: with 100 the guarantee holds whatever is rolled.
    // Without a second part nothing is rolled and there is no guaranteed quality.
    if (guarantee.size() >= 2 && _random.Range(0, 100) <= ReadWholeNumber(guarantee[1])) {
        // "sp" settles on one quality of tier 3 or 4 here, before the draw, and only a card of
        // that very quality meets the guarantee later.
        if (guarantee[0] == "sp") {
            std::vector<const PlayerQuality*> special;
            for (const auto& quality : _qualities)
                if (quality.SortQuality == 3 || quality.SortQuality == 4)
                    special.push_back(&quality);
            if (const auto* chosen = PackFallbacks::PickUniform(special, _random))
                guaranteedQuality = chosen->Id;
        } else {
            guaranteedQuality = guarantee[0];
        }
    }
    const bool hasQuality = !guaranteedQuality.empty();

    std::vector<Player*> drawn;
    bool found = false;
    // The budget is shared by the whole pack: 3 cards get 600 attempts, however they are spent.
    int attemptsLeft = ATTEMPTS_PER_CARD * std::max(count, 1);
    bool relaxed = false;
    while (static_cast<int>(drawn.size()) < count) {
        // A spent budget only relaxes the rules when no attempt could succeed any more.
        if (attemptsLeft == 0 && !relaxed && CanYieldNewName(pack, _qualities, _inPacks, drawn))
            attemptsLeft = ATTEMPTS_PER_CARD * std::max(count, 1);
        Player* card = nullptr;
        if (attemptsLeft > 0) {
            --attemptsLeft;
            const auto* quality = GetPackPlayerQuality(pack);
            if (quality)
                card = SelectRandomSinglePlayer(*quality, pack.AllNation, pack.AllLeague, pack.AllPosition);
            // A failed attempt has already cost one of the budget, which is what ends a run of
            // failures.
            if (!card || PackFallbacks::HasName(drawn, card->Name))
                continue;
        } else {
            if (!relaxed)
                Log::Error("ERROR: Pack " + pack.Id + " cannot yield " + std::to_string(count)
                           + " different names under its filters; filling from the nearest cards");
            // From here on the budget stays at 0, so all remaining cards come from the fallback
            // and the error is logged once.
            relaxed = true;
            card = PackFallbacks::FillUnfillable(pack, _inPacks, drawn, _random);
            if (!card)
                break; // no card in the content at all
        }
        drawn.push_back(card);
        // Here a rating only has a lower bound: with 85 asked for, a drawn 92 meets the guarantee,
        // though the replacement search would stop at 89.
        if (overrideRating == 0 && hasQuality)
            found = found || card->ClassId == guaranteedQuality;
        else if (overrideRating != 0 && hasQuality)
            found = found || (card->ClassId == guaranteedQuality && card->Rating >= overrideRating);
        else if (overrideRating != 0)
            found = found || card->Rating >= overrideRating;
    }

    if ((overrideRating != 0 || hasQuality) && !found && !drawn.empty()) {
        Player* replacement = SelectRandomSinglePlayerOverride(guaranteedQuality, overrideRating);
        if (!replacement)
            replacement = PackFallbacks::GuaranteeFallback(guaranteedQuality.empty() ? _inPacks : CardsOf(guaranteedQuality),
                                                           guaranteedQuality, overrideRating, _random);
        // The replacement takes a random place, so the pack keeps its size. Range includes both
        // ends, hence the minus 1, and the check above rules out an empty pack.
        if (replacement)
            drawn[static_cast<std::size_t>(_random.Range(0, static_cast<int>(drawn.size()) - 1))] = replacement;
    }
    return drawn;
}

}
