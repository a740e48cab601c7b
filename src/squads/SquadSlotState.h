#pragma once

namespace korvel {

// What a squad slot holds: no card, a card, or a card the player has selected for moving,
// swapping or removing. Only the last two count for rating and chemistry.
enum class SquadSlotState { Empty = 0, Player = 1, Selected = 2 };

}
