/*
 * Builds the Markdown pack table row by row from two kinds of figures. The tier columns come from
 * PackOdds::CardTiers over the given qualities and players; the guarantee and rating columns come
 * from the caller's lookup, which may return null for a pack. Small helpers turn one pack into the
 * text of one cell, with NONE for nothing to show.
 */
#include "PackOddsReadme.h"

#include "core/NumberFormat.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"
#include "packs/PackOdds.h"

#include <cstdio>

namespace korvel {

namespace {
constexpr const char* NONE = "–";

std::string Chance(double chance)
{
    return chance > 0 ? PackOdds::FormatChance(chance) : NONE;
}

std::string Filter(const StorePack& pack)
{
    // A nation hides a league, and a league hides positions: the first filter found is the one
    // shown.
    if (!pack.AllNation.empty())
        return "nation " + pack.AllNation;
    if (!pack.AllLeague.empty())
        return "league " + pack.AllLeague;
    if (pack.AllPosition.empty())
        return NONE;
    std::string positions;
    for (const auto& position : SplitText(pack.AllPosition, ','))
        positions += (positions.empty() ? "" : ", ") + position;
    return positions;
}

// What the guarantee promises, with the chance of its own roll from 0 to 100 when below 100.
std::string Guarantee(const StorePack& pack)
{
    // Without a colon the quality part is ignored, so a rating of 84 alone reads "a card, rated 84
    // to 88".
    const auto parts = SplitText(pack.OverrideQuality, ':');
    const int rating = ReadWholeNumber(pack.OverrideRating);
    if (parts.size() < 2 && rating == 0)
        return NONE;
    std::string text = parts.size() < 2 ? "a card" : parts[0] == "sp" ? "a special (tier 3 or 4)" : parts[0];
    if (rating != 0)
        text += ", rated " + std::to_string(rating) + " to " + std::to_string(rating + 4);
    // The roll has 101 outcomes: "sp:49" gives 50/101, about 49.5 percent, while 100 gives 101/101
    // and needs no mention.
    const int chance = parts.size() < 2 ? 100 : ReadWholeNumber(parts[1]);
    if (chance < 100)
        text += ", " + PackOdds::FormatChance((chance + 1) / 101.0) + " of packs";
    return text;
}

std::string PerDay(const StorePack& pack)
{
    // Tested ahead of IsPromo, so this pack's text does not depend on its promo fields.
    if (pack.Id == "70")
        return "3 (videos)";
    return pack.IsPromo == "1" ? std::to_string(pack.DailyCount) : NONE;
}
}

std::string PackOddsReadme::Table(const std::vector<StorePack>& packs, const std::vector<PlayerQuality>& qualities,
                                  const std::vector<Player>& players, const MeasuredOdds& measured)
{
    std::string table = "| Id | Pack | Price | Cards | Filter | Guarantee | Tier 5 | Tier 4 | Tier 3 | Tier 2 | Tier 1 | "
                        "Guarantee used | 84+ | 86+ | 90+ | Per day |\n"
                        "|---|---|---:|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const auto& pack : packs) {
        const auto perCard = PackOdds::CardTiers(pack, qualities, players);
        const SimulatedPackOdds* odds = measured(pack.Id);
        // A question mark tells an unmeasured pack from a measured zero; the tilde marks a
        // simulated figure.
        auto cell = [&](float SimulatedPackOdds::*figure) {
            if (!odds)
                return std::string("?");
            return "~" + PackOdds::FormatChance(odds->*figure);
        };
        table += "| " + pack.Id + " | " + pack.Name + " | " + (pack.Cost < 0 ? "free" : GetFormatedInt(pack.Cost)) + " | "
            + std::to_string(pack.PlayerCount) + " | " + Filter(pack) + " | " + Guarantee(pack) + " |";
        for (int tier = 5; tier >= 1; --tier)
            table += " " + Chance(perCard[static_cast<std::size_t>(tier)]) + " |";
        table += " " + (Guarantee(pack) == NONE ? std::string(NONE) : cell(&SimulatedPackOdds::Guarantee)) + " | "
            + cell(&SimulatedPackOdds::Rated84) + " | " + cell(&SimulatedPackOdds::Rated86) + " | "
            + cell(&SimulatedPackOdds::Rated90) + " | " + PerDay(pack) + " |\n";
    }
    return table;
}

}
