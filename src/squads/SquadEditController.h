#pragma once
#include "squads/SquadBaseController.h"

namespace korvel {

class Button;
class DatabaseManager;
class SelectPlayerPanel;
class SubscriptionSet;
class UIManager;

// A pitch the player fills by hand (the squads screen, a challenge). A tap on a card selects
// it (the swap and remove buttons appear beside it); with a card selected, a tap on it again
// clears the selection, on another card swaps the two, on an empty slot moves the card there.
// A tap on an empty slot with nothing selected opens the player picker with the owned cards
// the slot may take: those owned at least `minimumCopies` times.
class SquadEditController : public SquadBaseController {
public:
    SquadEditController(std::string name, UIManager& ui, PlayerControllerContext& cards, int minimumCopies);

    void OnSlotClicked(SquadSlotController& slotController) override;
    // Clears the selection and hides the selected card's buttons.
    void RemoveSelection();
    // The selected card leaves the pitch.
    void RemoveSelectedPlayer();
    // Opens the picker for the selected slot, which is emptied meanwhile: neither its card nor
    // another card of its footballer is offered, and closing the picker leaves it empty.
    void SwapSelectedPlayer();

    // The selected card's buttons follow its slot.
    void Layout(const Rect& rect) override;

protected:
    // When the screen is shown: the picker's filters reset (with or without count badges), its
    // pick put into the tapped slot, the swap and remove buttons bound, all into `bindings`.
    void BindEditing(SubscriptionSet& bindings, bool showCounts);

    UIManager& _ui;
    DatabaseManager& _database;

private:
    void OpenSelection(int slot);
    void HideSelectedPlayerButtons();

    const int _minimumCopies;
    Node& _selectedPlayerButtons;
    Button& _swapSelectedPlayerButton;
    Button& _removeSelectedPlayerButton;
    SelectPlayerPanel* _selectPlayerPanel = nullptr;
};

}
