#pragma once
#include "matches/MatchView.h"

namespace korvel {

class UIManager;

// What the match screens are built with.
using MatchScreenServices = MatchView::Services;

// Registers the daily match list, the match screen and the chance panel with the interface.
void RegisterMatchScreens(UIManager& ui, const MatchScreenServices& services);

}
