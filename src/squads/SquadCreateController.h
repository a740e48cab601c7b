#pragma once
#include "squads/SquadEditController.h"

namespace korvel {

class SavedSquadStore;
class SubscriptionSet;

// The squads screen's pitch, filled by hand from the owned cards.
class SquadCreateController : public SquadEditController {
public:
    SquadCreateController(std::string name, UIManager& ui, PlayerControllerContext& cards, SavedSquadStore& store);

    // When the squads screen is shown: the picker's filters reset without count badges, its
    // pick put into the tapped slot, the swap and remove buttons bound, all into `bindings`.
    void ScreenShown(SubscriptionSet& bindings);

    // Saves the squad on the pitch under `name` (the formation's name, the eleven cards, the
    // rating and the chemistry), counting one more squad saved.
    void InsertSquadToSave(const std::string& name);
    // The cards of slots 0 to 10, in slot order.
    std::vector<Player*> GetPlayersForSave() const;

private:
    SavedSquadStore& _store;
};

}
