/*
 * Adds the four match views and the chance panel to the interface, building each from parts of one
 * services bundle.
 */
#include "matches/MatchScreens.h"

#include "matches/MatchChancePanel.h"
#include "matches/MatchChooseSquadView.h"
#include "matches/MatchOpponentView.h"
#include "matches/MatchSelectionView.h"
#include "ui/PlayerControllerContext.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterMatchScreens(UIManager& ui, const MatchScreenServices& services)
{
    ui.AddView<MatchSelectionView>(services.Database, services.Settings, services.Cards);
    ui.AddView<MatchOpponentView>(services.Cards);
    ui.AddView<MatchChooseSquadView>(services.Cards);
    ui.AddView<MatchView>(services);
    // The panel shares the scheduler and unseeded generator held by the cards context.
    ui.AddPanel<MatchChancePanel>(services.Cards, services.Cards.Tasks, services.Cards.Unseeded);
}

}
