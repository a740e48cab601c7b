#pragma once
#include "squads/SquadBaseController.h"

namespace korvel {

class DatabaseManager;
struct Squad;
class UIManager;

// The pitch of the match squad screens: a squad laid out to be looked at. A tap on a card
// opens it in the full card panel; nothing on the pitch changes.
class MatchSquadController : public SquadBaseController {
public:
    MatchSquadController(std::string name, UIManager& ui, PlayerControllerContext& cards);

    // Clears the pitch, applies the squad's formation (by its name) and its eleven cards, and
    // works rating and chemistry out.
    void ShowSquad(const Squad& squad);

    void OnSlotClicked(SquadSlotController& slotController) override;

private:
    UIManager& _ui;
    DatabaseManager& _database;
};

}
