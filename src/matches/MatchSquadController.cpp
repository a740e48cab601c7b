/*
 * Lays a squad out on the pitch for viewing and opens a tapped card in the full card panel.
 */
#include "matches/MatchSquadController.h"

#include "club/FullCardPanel.h"
#include "data/DatabaseManager.h"
#include "squads/SquadSlotController.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/UIManager.h"

namespace korvel {

MatchSquadController::MatchSquadController(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : SquadBaseController(std::move(name), cards, cards.Database.SquadFormations()), _ui(ui), _database(cards.Database)
{
    SetupSlotClick();
}

void MatchSquadController::ShowSquad(const Squad& squad)
{
    RemoveAllPlayers();
    ResetFormation();
    // The formation is set before the cards that fill its slots. An unknown name leaves the pitch
    // as ResetFormation left it.
    if (const Formation* formation = _database.GetFormation(squad.Formation))
        SetFormation(*formation);
    SetAllPlayers(squad.Players);
    SetCurrentSquadName(squad.Name);
    UpdateSquadInfo();
}

void MatchSquadController::OnSlotClicked(SquadSlotController& slotController)
{
    Player* card = slotController.Player().CurrentPlayer();
    // An empty slot, or one without a card, ignores the tap.
    if (!card || slotController.CurrentState() == SquadSlotState::Empty)
        return;
    if (auto* panel = _ui.GetPanel<FullCardPanel>())
        _ui.ShowPanel(*panel, *card);
}

}
