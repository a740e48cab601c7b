#pragma once

namespace korvel {

// What a squad builder slot holds.
enum class SquadSlotState { Empty = 0, Player = 1, Selected = 2 };

}
