#pragma once
#include "squads/SquadBaseController.h"

namespace korvel {

class Button;
class DatabaseManager;
class SavedSquadStore;
class SelectPlayerPanel;
class SubscriptionSet;
class UIManager;

// The squads screen's pitch. A tap on a card selects it (the swap and remove buttons appear
// beside it); with a card selected, a tap on it again clears the selection, on another card
// swaps the two, on an empty slot moves the card there. A tap on an empty slot with nothing
// selected opens the player picker with the owned cards the slot may take.
class SquadCreateController : public SquadBaseController {
public:
    SquadCreateController(std::string name, UIManager& ui, PlayerControllerContext& cards, SavedSquadStore& store);

    // When the squads screen is shown: the picker's filters reset without count badges, its
    // pick put into the tapped slot, the swap and remove buttons bound, all into `bindings`.
    void ScreenShown(SubscriptionSet& bindings);

    void OnSlotClicked(SquadSlotController& slotController) override;
    // Clears the selection and hides the selected card's buttons.
    void RemoveSelection();
    // The selected card leaves the pitch.
    void RemoveSelectedPlayer();
    // Opens the picker for the selected slot, which is emptied meanwhile: neither its card nor
    // another card of its footballer is offered, and closing the picker leaves it empty.
    void SwapSelectedPlayer();
    // Saves the squad on the pitch under `name` (the formation's name, the eleven cards, the
    // rating and the chemistry), counting one more squad saved.
    void InsertSquadToSave(const std::string& name);
    // The cards of slots 0 to 10, in slot order.
    std::vector<Player*> GetPlayersForSave() const;

    // The selected card's buttons follow its slot.
    void Layout(const Rect& rect) override;

private:
    void OpenSelection(int slot);
    void HideSelectedPlayerButtons();

    UIManager& _ui;
    DatabaseManager& _database;
    SavedSquadStore& _store;
    Node& _selectedPlayerButtons;
    Button& _swapSelectedPlayerButton;
    Button& _removeSelectedPlayerButton;
    SelectPlayerPanel* _selectPlayerPanel = nullptr;
};

}
