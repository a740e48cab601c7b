#pragma once
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "core/SlotText.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// One slot of a squad being built: the formation's position code and the card placed in it.
// Quality is the card's quality (its hero and universal-link flags); it may be null when the
// card has no known quality, which then counts as neither.
struct SquadSlot {
    std::string Position;
    const Player* Card = nullptr;
    const PlayerQuality* Quality = nullptr;
};

// A link line of a formation between slots A and B (slot numbers).
struct FormationLink {
    int A = 0;
    int B = 0;
};

// Where a link line is drawn: from (X, Y), turned by AngleDegrees, Length long.
struct LinePlacement {
    float X, Y, Length, Thickness, AngleDegrees;
};

enum class LinkColor { Red, Orange, Green };

// Reads a formation's links "a:b/c:d/...", in order; an empty text has no links. Throws
// std::invalid_argument on an entry that is not two slot numbers 0 to 10.
std::vector<FormationLink> ParseLinks(std::string_view lines);

// How well a card of cardPosition fits a slot of slotPosition: 3 the same code, 2 very
// similar, 1 some similar, 0 otherwise. Codes compare exactly, case included.
int PositionFit(std::string_view cardPosition, std::string_view slotPosition);

// The strength of the link between two slots: -1 when either is empty, else 0 to 3 from
// what the two cards share (nation, league, club) and their hero and universal flags.
int LinkStrength(const SquadSlot& a, const SquadSlot& b);

// The colour a link line of this strength is drawn in.
LinkColor ColorOfLink(int strength);

// The chemistry of one filled slot, 0 to 10, from its position fit and the average strength
// of its links to filled slots; its fit alone when no linked slot is filled. 0 for an empty
// slot or a slot number outside the squad. Links naming a slot outside the squad count as
// links to an empty slot.
int SlotChemistry(const std::vector<SquadSlot>& slots, const std::vector<FormationLink>& links, int slot);

// The sum of the slot chemistries of the filled slots, capped at 100.
int SquadChemistry(const std::vector<SquadSlot>& slots, const std::vector<FormationLink>& links);

// The squad rating, 0 to 100: the ratings' sum plus the excess of the cards rated above the
// eleven-slot average, divided by eleven (empty slots count 0).
int SquadRating(const std::vector<SquadSlot>& slots);

// The line of a link from slot a towards slot b.
LinePlacement PlaceLine(const SlotText& a, const SlotText& b);

}
