/*
 * Runs a hand-filled pitch on top of the shared editing base and adds the hand-over of the
 * finished squad to the saved-squad store.
 */
#include "squads/SquadCreateController.h"

#include "club/SlotCandidates.h"
#include "squads/SavedSquadStore.h"

namespace korvel {

SquadCreateController::SquadCreateController(std::string name, UIManager& ui, PlayerControllerContext& cards,
                                             SavedSquadStore& store)
    : SquadEditController(std::move(name), ui, cards, SlotCandidates::SQUAD_BUILDER_COPIES), _store(store)
{
}

void SquadCreateController::ScreenShown(SubscriptionSet& bindings)
{
    BindEditing(bindings, false);
}

void SquadCreateController::InsertSquadToSave(const std::string& name)
{
    // After a formation reset there is none to name, so the squad is then saved with an empty
    // formation name.
    const Formation* formation = SelectedFormation();
    _store.InsertSquadToSave(name, formation ? formation->Name : std::string(), GetPlayersForSave(), SquadRating(),
                             SquadChemistry());
}

std::vector<Player*> SquadCreateController::GetPlayersForSave() const
{
    return Pitch().GetPlayersForSave();
}

}
