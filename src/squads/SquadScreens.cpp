/*
 * Adds the squads view ahead of its panels, because the show-or-delete panel is built on the store
 * that view owns.
 */
#include "squads/SquadScreens.h"

#include "squads/ShowOrDeletePanel.h"
#include "squads/SquadSavePanel.h"
#include "squads/SquadsView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterSquadScreens(UIManager& ui, const SquadScreenServices& services)
{
    SquadsView& squads = ui.AddView<SquadsView>(services.Cards, services.Achievements);
    ui.AddPanel<SquadSavePanel>();
    ui.AddPanel<ShowOrDeletePanel>(squads.Store());
}

}
