/*
 * Turns taps on slots and picks from the player panel into changes of the pitch. OnSlotClicked
 * chooses the action from the tapped slot's state and from whether a card is already selected. An
 * empty slot opens the panel, and the pick arrives later through the handler bound in BindEditing,
 * so the pitch's clicked slot is what ties the two together. BindEditing also fetches the panel,
 * so it has to run before a tap or a swap can open it.
 */
#include "squads/SquadEditController.h"

#include "club/SelectPlayerPanel.h"
#include "data/DatabaseManager.h"
#include "engine/Box.h"
#include "engine/Button.h"
#include "squads/SquadSlotController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 BUTTONS_SIZE { 132.0f, 280.0f };
constexpr float BUTTON = 92.0f;
// From the selected card's centre to the buttons' centre, on the side with more room.
constexpr float BUTTONS_OFFSET = SquadSlotController::CARD_SIZE.X * 0.5f + BUTTONS_SIZE.X * 0.5f + 10.0f;

Node& AddSelectedPlayerButtons(Node& base)
{
    auto& group = base.Add<Node>("_selectedPlayerButtons");
    group.SetSize(BUTTONS_SIZE);
    AddBox(group, "box", { 0, 0, BUTTONS_SIZE.X, BUTTONS_SIZE.Y }, UiLook::RAISED_BOX).SetBlocksTouches(true);
    group.SetActive(false);
    return group;
}

// A button takes 92 units from top and its label the 36 below: SWAP spans 10 to 138 and REMOVE 146
// to 274, which fits the group's height of 280.
Button& AddSelectedPlayerButton(Node& group, std::string name, const char* icon, const char* label, const Color& tint, float top)
{
    auto& button = AddRoundIconButton(group, std::move(name), icon, { (BUTTONS_SIZE.X - BUTTON) * 0.5f, top, BUTTON, BUTTON },
                                      tint);
    AddHeading(group, std::string(label) + "Label", label, { 4, top + BUTTON, BUTTONS_SIZE.X - 8.0f, 36 }, 32.0f).SetTint(tint);
    return button;
}
}

// The button group is declared ahead of the two buttons because they are built inside it; members
// are initialised in declaration order, so that order must stay.
SquadEditController::SquadEditController(std::string name, UIManager& ui, PlayerControllerContext& cards, int minimumCopies)
    : SquadBaseController(std::move(name), cards, cards.Database.SquadFormations()),
      _ui(ui),
      _database(cards.Database),
      _minimumCopies(minimumCopies),
      _selectedPlayerButtons(AddSelectedPlayerButtons(*this)),
      _swapSelectedPlayerButton(AddSelectedPlayerButton(_selectedPlayerButtons, "_swapSelectedPlayerButton", "UI/exchange",
                                                        "SWAP", UiLook::GOLD, 10.0f)),
      _removeSelectedPlayerButton(AddSelectedPlayerButton(_selectedPlayerButtons, "_removeSelectedPlayerButton", "UI/close",
                                                          "REMOVE", UIManager::RedColor, 146.0f))
{
    SetupSlotClick();
}

void SquadEditController::BindEditing(SubscriptionSet& bindings, bool showCounts)
{
    if (!_selectPlayerPanel)
        _selectPlayerPanel = _ui.GetPanel<SelectPlayerPanel>();
    _selectPlayerPanel->ResetAllFilters(showCounts);
    // The pick names a card but no slot; it goes to the slot last given to SetClickedSlot. The
    // three handlers capture this, so they must not fire once the controller is gone.
    bindings += _selectPlayerPanel->PlayerPicked.Subscribe([this](Player& player) { SetPlayer(player); });
    bindings += _swapSelectedPlayerButton.Clicked.Subscribe([this] { SwapSelectedPlayer(); });
    bindings += _removeSelectedPlayerButton.Clicked.Subscribe([this] { RemoveSelectedPlayer(); });
    HideSelectedPlayerButtons();
}

void SquadEditController::OnSlotClicked(SquadSlotController& slotController)
{
    const int slot = slotController.SlotNumber();
    // A locked slot stays empty.
    if (!Pitch().Slot(slot).Tappable)
        return;
    // Recorded before the action is chosen, so that a pick from the panel opened below lands in
    // this slot.
    EditPitch().SetClickedSlot(slot);
    const bool anySelected = Pitch().SelectedSlot() != SquadPitch::NO_SLOT;
    switch (slotController.CurrentState()) {
    case SquadSlotState::Selected:
        RemoveSelection();
        return;
    case SquadSlotState::Player:
        if (!anySelected) {
            EditPitch().SelectSlot(slot);
            _selectedPlayerButtons.SetActive(true);
            Refresh();
            return;
        }
        // With another card selected, both this case and the empty one leave the switch for the
        // swap below.
        break;
    case SquadSlotState::Empty:
        if (!anySelected) {
            OpenSelection(slot);
            return;
        }
        break;
    }
    // A card is selected: it swaps with the tapped card, or moves to the tapped empty slot.
    EditPitch().SwapWithSelected(slot);
    // The swap leaves the pitch's selected slot number as it was, so the selection has to be
    // cleared separately, or the next tap would count as another swap.
    RemoveSelection();
    UpdateSquadInfo();
}

void SquadEditController::RemoveSelection()
{
    EditPitch().RemoveSelection();
    HideSelectedPlayerButtons();
    Refresh();
}

void SquadEditController::RemoveSelectedPlayer()
{
    if (Pitch().SelectedSlot() == SquadPitch::NO_SLOT)
        return;
    EditPitch().RemoveSelectedPlayer();
    HideSelectedPlayerButtons();
    UpdateSquadInfo();
}

void SquadEditController::SwapSelectedPlayer()
{
    const int slot = Pitch().SelectedSlot();
    if (slot == SquadPitch::NO_SLOT)
        return;
    HideSelectedPlayerButtons();
    // Offered while the outgoing card is still on the pitch: neither it nor its footballer.
    const std::vector<Player*> candidates = Pitch().Candidates(_database.AllPlayers(), _minimumCopies);
    // The selected slot becomes the target of the pick, and its number is held in a local because
    // the removal below clears the selection.
    EditPitch().SetClickedSlot(slot);
    _ui.ShowPanel(*_selectPlayerPanel, candidates, Pitch().Slot(slot).Place.Position);
    // Comes after the candidates are gathered: once removed, the outgoing card would no longer
    // count as on the pitch and could be offered again.
    RemoveSelectedPlayer();
}

void SquadEditController::Layout(const Rect& rect)
{
    SquadBaseController::Layout(rect);
    const SquadSlotController* selected = SelectedSquadSlot();
    if (!selected || !_selectedPlayerButtons.ActiveSelf())
        return;
    const Vec2 anchor = selected->AnchorMax();
    _selectedPlayerButtons.SetAnchor(anchor);
    // A slot in the left half or exactly in the middle gets the buttons on its right, any other on
    // its left.
    _selectedPlayerButtons.SetPosition({ anchor.X <= 0.5f ? BUTTONS_OFFSET : -BUTTONS_OFFSET, 0.0f });
}

void SquadEditController::OpenSelection(int slot)
{
    const std::vector<Player*> candidates = Pitch().Candidates(_database.AllPlayers(), _minimumCopies);
    _ui.ShowPanel(*_selectPlayerPanel, candidates, Pitch().Slot(slot).Place.Position);
}

void SquadEditController::HideSelectedPlayerButtons()
{
    _selectedPlayerButtons.SetActive(false);
}

}
