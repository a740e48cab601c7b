#pragma once
#include "core/SlotText.h"
#include "data/Player.h"
#include "data/PlayerQuality.h"
#include "squads/SquadSlotState.h"

namespace korvel {

// One slot of a squad being built, as SquadPitch keeps it.
struct PitchSlot {
    // Where the slot stands on the pitch (x across, y along from the near goal line, in the
    // formation's units of 0 to 100) and its position code; no code while no formation is
    // applied (a bench slot keeps the code it was given).
    SlotText Place;
    // False for a locked slot, and for a slot no formation or bench has set up.
    bool Tappable = false;
    bool Bench = false;
    korvel::Player* Card = nullptr;
    const PlayerQuality* Quality = nullptr;
    SquadSlotState State = SquadSlotState::Empty;
    // The card's fit in this slot (0 to 3) and the slot's chemistry (0 to 10).
    int PositionChem = 0;
    int LinkChem = 0;
    // Counts the cards put here, so that a slot's widget fades in each new one.
    int Placements = 0;

    bool Filled() const { return State != SquadSlotState::Empty; }
};

// A link line of the formation between two slots, with its strength: -1 while either slot is
// empty, else 0 to 3.
struct PitchLine {
    int Obj1 = 0;
    int Obj2 = 0;
    int LinkStrength = -1;
};

}
