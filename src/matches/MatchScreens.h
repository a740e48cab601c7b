#pragma once
#include "matches/MatchView.h"

namespace korvel {

class UIManager;

// What the match screens are built with.
using MatchScreenServices = MatchView::Services;

// Registers the daily match list, the opponent and squad choice screens, the match screen and
// the chance panel with the interface. They use the club's full card and filter panels,
// registered before the interface is initialised.
void RegisterMatchScreens(UIManager& ui, const MatchScreenServices& services);

}
