#pragma once
#include "data/Formation.h"
#include "squads/PitchSlot.h"
#include "squads/SquadModel.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel {

// The state of a squad builder without its widgets: the formation's eleven slots (and a
// bench after them, for the draft), the cards in them, the selected and the last tapped
// slot, the cards on the pitch in the order they were put there, the link strengths, the
// rating and the chemistry. Every change works the link strengths, fits, slot chemistries,
// rating and chemistry out again, so they always follow the slots. Every squad screen's
// controller drives one through SquadBaseController; tests drive it alone.
class SquadPitch {
public:
    static constexpr int PITCH_SLOTS = Formation::SLOT_COUNT;
    static constexpr int NO_SLOT = -1;

    using QualityLookup = std::function<const PlayerQuality*(const std::string& qualityId)>;

    // `qualityOf` finds a card's quality, for its hero and universal-link flags; `benchSlots`
    // slots follow the eleven.
    explicit SquadPitch(QualityLookup qualityOf, int benchSlots = 0);

    // The formation applied last (it must outlive the pitch, as the catalogue's do).
    const Formation* SelectedFormation() const { return _selectedFormation; }
    // The formation's slot texts on the eleven slots (which keep their cards, each with its
    // fit worked out again), its links on the lines and, for each entry "n.anything" of
    // `locked` ("/" between entries), slot n locked.
    void SetFormation(const Formation& formation, const std::string& locked = {});
    // No formation: no lines, the eleven slots without place or code (their cards stay).
    void ResetFormation();
    // A bench slot (0 to benchSlots - 1) for cards of `positionCode`, tappable.
    void SetBenchSlot(int bench, const std::string& positionCode);

    // The slot a tap reached last: a picked card goes there.
    int ClickedSlot() const { return _clickedSlot; }
    void SetClickedSlot(int slot);
    // The card put into the clicked slot and added to the cards on the pitch (a card it held
    // before leaves them).
    void SetPlayer(korvel::Player& chosenPlayer);
    // Slot i gets players[i] wherever that is a card, and the cards join the pitch's.
    void SetAllPlayers(const std::vector<korvel::Player*>& players);
    // Every slot emptied and the selection cleared.
    void RemoveAllPlayers();

    int SelectedSlot() const { return _selectedSlot; }
    // The slot's card is selected (it pulses); nothing for a slot without a card.
    void SelectSlot(int slot);
    // The selected slot, if any, back to holding its card; no slot selected.
    void RemoveSelection();
    // The selected card leaves the pitch and its slot is emptied; no slot selected. Nothing
    // without a selection.
    void RemoveSelectedPlayer();
    // Moves the selected slot's card to the tapped slot, and the tapped slot's card, if it
    // holds one, to the selected slot; the cards on the pitch stay the same.
    void SwapWithSelected(int tapped);

    // Link strengths, then rating, then chemistry (which sets every slot's chemistry).
    void UpdateSquadInfo();

    // Owned cards a slot may take: at least `minimumCopies` copies, not on the pitch, and of
    // no footballer (same Name and Nation) on it either; catalogue order.
    std::vector<korvel::Player*> Candidates(std::vector<korvel::Player>& catalogue, int minimumCopies) const;
    // The cards of the eleven slots in slot order (null where a slot is empty).
    std::vector<korvel::Player*> GetPlayersForSave() const;
    int FilledPitchSlots() const;

    const std::vector<PitchSlot>& Slots() const { return _slots; }
    const PitchSlot& Slot(int slot) const { return _slots.at(static_cast<std::size_t>(slot)); }
    // The lines of the current formation, in its order.
    const std::vector<PitchLine>& Lines() const { return _lines; }
    const std::vector<korvel::Player*>& CurrentSquadPlayers() const { return _currentSquadPlayers; }
    int SquadRating() const { return _squadRating; }
    int SquadChemistry() const { return _squadChemistry; }
    const std::string& CurrentSquadName() const { return _currentSquadName; }
    void SetCurrentSquadName(std::string name) { _currentSquadName = std::move(name); }

private:
    PitchSlot& At(int slot) { return _slots.at(static_cast<std::size_t>(slot)); }
    // A slot's own steps: the card drawn in, fit computed / the slot emptied.
    void PutCard(int slot, korvel::Player& card);
    void EmptySlot(int slot);
    void Forget(const korvel::Player* card);
    std::vector<SquadSlot> ModelSlots() const;

    QualityLookup _qualityOf;
    std::vector<PitchSlot> _slots;
    std::vector<PitchLine> _lines;
    std::vector<FormationLink> _links;
    const Formation* _selectedFormation = nullptr;
    std::vector<korvel::Player*> _currentSquadPlayers;
    int _clickedSlot = NO_SLOT;
    int _selectedSlot = NO_SLOT;
    int _squadRating = 0;
    int _squadChemistry = 0;
    std::string _currentSquadName;
};

}
