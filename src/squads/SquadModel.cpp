/*
 * Works out link strengths, position fits, chemistry and rating from plain slots and links,
 * keeping no state between calls. ParseLinks turns a formation's text into slot pairs, which
 * SlotChemistry searches for the neighbours of one slot. It averages LinkStrength over the filled
 * neighbours, and that average and PositionFit together pick a cell of the chemistry table.
 * SquadChemistry adds the slots up, while SquadRating looks at the card ratings alone. ColorOfLink
 * and PlaceLine turn the results into what is needed to draw a line.
 */
#include "squads/SquadModel.h"
#include "data/Formation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace korvel {

namespace {
// Groups of positions a card can play in one another's place; each entry lists its codes
// separated by ",".
constexpr std::array<std::string_view, 10> VERY_SIMILAR_POSITIONS {
    "RB,RWB", "LB,LWB", "CDM,CM", "CAM,CM", "CAM,CF", "RM,RW", "LM,LW", "CF,ST", "RF,RW", "LF,LW",
};
constexpr std::array<std::string_view, 13> SOME_SIMILAR_POSITIONS {
    "RB,CM,LB", "RWB,RB,RM,RW", "CB,CDM",   "LWB,LB,LM,LW", "RWB,LWB", "CDM,CAM",  "RM,LM,CM",
    "RM,LM",    "RW,LW",        "CF,RF,LF", "RF,RM",        "LF,LM",   "ST,RF,LF",
};

constexpr float LINE_THICKNESS = 5.0F;
constexpr int MAX_SQUAD_CHEMISTRY = 100;

// Slot chemistry by band of the average link strength (rows) and position fit (columns).
constexpr std::array<std::array<int, 4>, 4> CHEMISTRY_BY_BAND { {
    { 1, 2, 3, 4 }, // below 0.3
    { 2, 4, 6, 7 }, // 0.3 to below 1.0
    { 5, 6, 9, 10 }, // 1.0 to below 1.6
    { 3, 6, 10, 10 }, // 1.6 and above
} };

[[noreturn]] void Malformed(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\"");
}

// Whether code is one of the ","-separated codes of group (whole codes, not parts of them).
bool GroupHas(std::string_view group, std::string_view code)
{
    while (true) {
        const auto comma = group.find(',');
        if (group.substr(0, comma) == code)
            return true;
        if (comma == std::string_view::npos)
            return false;
        group.remove_prefix(comma + 1);
    }
}

// Both codes must stand in the same group; sharing a third code is not enough. CDM and CAM are
// each grouped with CM in the first table, yet only the second table joins them directly.
template <std::size_t N>
bool SomeGroupHasBoth(const std::array<std::string_view, N>& groups, std::string_view a, std::string_view b)
{
    return std::any_of(groups.begin(), groups.end(), [&](std::string_view g) { return GroupHas(g, a) && GroupHas(g, b); });
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it can't use, so the end is checked too:
    // "7x" reads as 7 but is refused. Empty text and numbers too large for the type fail through
    // ec.
    return ec == std::errc() && ptr == end;
}

bool ParseSlotNumber(std::string_view text, int& slot)
{
    return ParseWhole(text, slot) && slot >= 0 && slot < Formation::SLOT_COUNT;
}

bool IsFilled(const std::vector<SquadSlot>& slots, int slot)
{
    // The range is tested before the slot is read, so callers may pass a number outside the squad
    // and may index with it once this returns true.
    return slot >= 0 && slot < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(slot)].Card;
}

bool IsHero(const PlayerQuality* quality)
{
    return quality && quality->BrixHero == 1;
}
bool IsUniversal(const PlayerQuality* quality)
{
    return quality && quality->UniversalLink == 1;
}
}

std::vector<FormationLink> ParseLinks(std::string_view lines)
{
    std::vector<FormationLink> links;
    if (lines.empty())
        return links;
    // An entry is expected after every slash, so "0:1/" throws on the empty text at its end.
    // "0:1:2" throws as well, because "1:2" is no slot number.
    while (true) {
        const auto slash = lines.find('/');
        const auto entry = lines.substr(0, slash);
        const auto colon = entry.find(':');
        FormationLink link;
        if (colon == std::string_view::npos || !ParseSlotNumber(entry.substr(0, colon), link.A)
            || !ParseSlotNumber(entry.substr(colon + 1), link.B))
            Malformed("link is not two slot numbers a:b:", entry);
        // Repeated links are kept, and each repeat weighs again in the chemistry average.
        links.push_back(link);
        if (slash == std::string_view::npos)
            return links;
        lines.remove_prefix(slash + 1);
    }
}

int PositionFit(std::string_view cardPosition, std::string_view slotPosition)
{
    // The tests run from the closest fit down. RB and RWB share a group in both tables and score 2
    // because the very similar groups are asked first; a code found in no group fits only itself.
    if (cardPosition == slotPosition)
        return 3;
    if (SomeGroupHasBoth(VERY_SIMILAR_POSITIONS, cardPosition, slotPosition))
        return 2;
    if (SomeGroupHasBoth(SOME_SIMILAR_POSITIONS, cardPosition, slotPosition))
        return 1;
    return 0;
}

int LinkStrength(const SquadSlot& a, const SquadSlot& b)
{
    if (!a.Card || !b.Card)
        return -1;
    const bool sameNation = a.Card->Nation == b.Card->Nation;
    const bool sameLeague = a.Card->League == b.Card->League;
    const bool sameClub = a.Card->Club == b.Card->Club;
    // A flag on either card is enough, so swapping a and b gives the same strength. Two cards of
    // one nation and league but different clubs get 2, or 3 when one is a hero; a universal card
    // that shares nothing with the other still gets 1.
    const bool hero = IsHero(a.Quality) || IsHero(b.Quality);
    const bool universal = IsUniversal(a.Quality) || IsUniversal(b.Quality);
    // The order matters: the first rule that applies wins.
    if (sameNation && sameClub)
        return 3;
    if (sameNation && sameLeague && hero)
        return 3;
    if (sameClub)
        return 2;
    if (sameLeague && sameNation)
        return 2;
    if (sameNation && universal)
        return 2;
    if (sameLeague && hero)
        return 2;
    if (sameLeague || sameNation || universal)
        return 1;
    return 0;
}

LinkColor ColorOfLink(int strength)
{
    if (strength >= 2)
        return LinkColor::Green;
    if (strength == 1)
        return LinkColor::Orange;
    // Takes in 0 and also the -1 of a link with an empty end.
    return LinkColor::Red;
}

int SlotChemistry(const std::vector<SquadSlot>& slots, const std::vector<FormationLink>& links, int slot)
{
    if (!IsFilled(slots, slot))
        return 0;
    const SquadSlot& own = slots[static_cast<std::size_t>(slot)];
    const int fit = PositionFit(own.Card->Position, own.Position);
    int count = 0;
    int sum = 0;
    for (const auto& link : links) {
        if (link.A != slot && link.B != slot)
            continue;
        const int other = link.A == slot ? link.B : link.A;
        // Empty neighbours are left out of both sum and count, so their -1 never pulls the average
        // down: links of 2 and to an empty slot average 2.
        if (!IsFilled(slots, other))
            continue;
        sum += LinkStrength(own, slots[static_cast<std::size_t>(other)]);
        ++count;
    }
    // Also keeps the division below from running with a count of zero.
    if (count == 0)
        return fit;
    // A single-precision average against double bounds: 8/5 as a float lies just above 1.6,
    // so five links of 2, 2, 2, 1, 1 reach the top band.
    const float average = static_cast<float>(sum) / static_cast<float>(count);
    const double a = average;
    const std::size_t band = a < 0.3 ? 0 : a < 1.0 ? 1 : a < 1.6 ? 2 : 3;
    // A fit of 2 with links of 1, 1 and 2 averages 1.33, which is the third row, and its third
    // column gives 9.
    return CHEMISTRY_BY_BAND[band][static_cast<std::size_t>(fit)];
}

int SquadChemistry(const std::vector<SquadSlot>& slots, const std::vector<FormationLink>& links)
{
    int chemistry = 0;
    for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot)
        chemistry += SlotChemistry(slots, links, slot);
    // Eleven slots at 10 would add up to 110, which is why the cap is needed.
    return std::min(chemistry, MAX_SQUAD_CHEMISTRY);
}

int SquadRating(const std::vector<SquadSlot>& slots)
{
    // Single precision throughout, and ties to even (nearbyint in the default rounding mode):
    // saved squads' Overall values were computed this way and must come out the same.
    float sum = 0.0F;
    for (const auto& slot : slots)
        if (slot.Card)
            sum += static_cast<float>(slot.Card->Rating);
    // Always eleven, however many slots are filled: an incomplete squad rates lower.
    const float mean = sum / static_cast<float>(Formation::SLOT_COUNT);
    // Cards above the mean count their surplus a second time. Ten cards of 80 and one of 91 sum to
    // 891 with a mean of 81; the surplus of 10 makes 901, and 901 / 11 = 81.9 rounds to 82.
    float excess = 0.0F;
    for (const auto& slot : slots)
        if (slot.Card && static_cast<float>(slot.Card->Rating) > mean)
            excess += static_cast<float>(slot.Card->Rating) - mean;
    const float total = std::nearbyint(sum + excess);
    return static_cast<int>(std::nearbyint(total / static_cast<float>(Formation::SLOT_COUNT)));
}

LinePlacement PlaceLine(const SlotText& a, const SlotText& b)
{
    const float dx = b.X - a.X;
    const float dy = b.Y - a.Y;
    // atan2 copes with a vertical line, where dx is 0: from (0, 0) to (0, 10) gives 90 degrees and
    // a length of 10. The placement starts at slot a, not halfway between the slots.
    const float angle = std::atan2(dy, dx) * 180.0F / std::numbers::pi_v<float>;
    return { a.X, a.Y, std::hypot(dx, dy), LINE_THICKNESS, angle };
}

}
