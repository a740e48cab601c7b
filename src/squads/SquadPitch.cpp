/*
 * Keeps the formation, cards and selection of one squad and derives its figures from them. The
 * slot list holds the eleven pitch slots first and the bench behind them. PutCard and EmptySlot
 * change a single slot; the methods that call them keep the list of cards in the squad in step and
 * finish with UpdateSquadInfo, which hands a copy of the eleven to the squad model's functions.
 * The clicked slot receives a picked card, while removing and swapping start from the selected
 * slot, and the two are tracked separately.
 */
#include "squads/SquadPitch.h"

#include "club/SlotCandidates.h"
#include "core/Log.h"
#include "core/SplitText.h"

#include <algorithm>
#include <charconv>

namespace korvel {

namespace {
// The slot number before the first "." of a locked-slot entry; NO_SLOT when it is none.
int LockedSlot(const std::string& entry)
{
    // An entry without a dot is read whole, so "3" and "3.x" both lock slot 3, while "11.x" is
    // past the last pitch slot and gives NO_SLOT.
    const std::string number = entry.substr(0, entry.find('.'));
    int slot = SquadPitch::NO_SLOT;
    const char* end = number.data() + number.size();
    const auto [ptr, ec] = std::from_chars(number.data(), end, slot);
    if (ec != std::errc() || ptr != end || slot < 0 || slot >= SquadPitch::PITCH_SLOTS)
        return SquadPitch::NO_SLOT;
    return slot;
}
}

SquadPitch::SquadPitch(QualityLookup qualityOf, int benchSlots)
    : _qualityOf(std::move(qualityOf)), _slots(static_cast<std::size_t>(PITCH_SLOTS + benchSlots))
{
    for (std::size_t i = PITCH_SLOTS; i < _slots.size(); ++i)
        _slots[i].Bench = true;
}

void SquadPitch::SetFormation(const Formation& formation, const std::string& locked)
{
    _selectedFormation = &formation;
    for (int i = 0; i < PITCH_SLOTS; ++i) {
        PitchSlot& slot = At(i);
        slot.Place = ParseSlotText(formation.Player[static_cast<std::size_t>(i)]);
        // Every slot is unlocked first, so locks from the previous formation do not carry over.
        slot.Tappable = true;
    }
    if (!locked.empty())
        for (const std::string& entry : SplitText(locked, '/')) {
            const int slot = LockedSlot(entry);
            // A bad entry is logged and skipped; the remaining ones still apply.
            if (slot == NO_SLOT)
                Log::Error("ERROR: locked slot entry " + entry + " names no slot");
            else
                At(slot).Tappable = false;
        }
    _links = ParseLinks(formation.Lines);
    // The lines are rebuilt with the links, one for one and in the same order; their strengths are
    // filled in by the update at the end.
    _lines.clear();
    for (const FormationLink& link : _links)
        _lines.push_back({ link.A, link.B });
    // The cards stay where they are; the slots around them have new codes.
    for (int i = 0; i < PITCH_SLOTS; ++i)
        if (PitchSlot& slot = At(i); slot.Card)
            slot.PositionChem = PositionFit(slot.Card->Position, slot.Place.Position);
    UpdateSquadInfo();
}

void SquadPitch::ResetFormation()
{
    _selectedFormation = nullptr;
    _links.clear();
    _lines.clear();
    for (int i = 0; i < PITCH_SLOTS; ++i)
        At(i).Place = {};
    UpdateSquadInfo();
}

void SquadPitch::SetBenchSlot(int bench, const std::string& positionCode)
{
    PitchSlot& slot = At(PITCH_SLOTS + bench);
    slot.Place = { 0.0f, 0.0f, positionCode };
    slot.Tappable = true;
}

void SquadPitch::SetClickedSlot(int slot)
{
    // Called for its range check alone: a number outside the slots, NO_SLOT included, throws
    // before the clicked slot changes.
    At(slot);
    _clickedSlot = slot;
}

void SquadPitch::SetPlayer(Player& chosenPlayer)
{
    if (_clickedSlot == NO_SLOT)
        return;
    // The outgoing card must be forgotten before PutCard overwrites the slot's pointer to it.
    Forget(At(_clickedSlot).Card);
    PutCard(_clickedSlot, chosenPlayer);
    _currentSquadPlayers.push_back(&chosenPlayer);
    UpdateSquadInfo();
}

void SquadPitch::SetAllPlayers(const std::vector<Player*>& players)
{
    const std::size_t count = std::min(players.size(), _slots.size());
    // A null entry leaves the slot's present card in place rather than emptying it. Slots beyond a
    // short list are untouched, and surplus entries are ignored.
    for (std::size_t i = 0; i < count; ++i)
        if (players[i]) {
            Forget(_slots[i].Card);
            PutCard(static_cast<int>(i), *players[i]);
            _currentSquadPlayers.push_back(players[i]);
        }
    UpdateSquadInfo();
}

void SquadPitch::RemoveAllPlayers()
{
    RemoveSelection();
    // Covers the bench as well as the eleven.
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
        EmptySlot(i);
    _currentSquadPlayers.clear();
    UpdateSquadInfo();
}

void SquadPitch::SelectSlot(int slot)
{
    PitchSlot& selected = At(slot);
    if (!selected.Filled())
        return;
    // Dropping the earlier selection first keeps at most one slot in the Selected state.
    RemoveSelection();
    selected.State = SquadSlotState::Selected;
    _selectedSlot = slot;
}

void SquadPitch::RemoveSelection()
{
    // A slot whose card has just moved away is empty, and stays so.
    if (_selectedSlot != NO_SLOT && At(_selectedSlot).State == SquadSlotState::Selected)
        At(_selectedSlot).State = SquadSlotState::Player;
    _selectedSlot = NO_SLOT;
}

void SquadPitch::RemoveSelectedPlayer()
{
    if (_selectedSlot == NO_SLOT)
        return;
    // Copied because RemoveSelection resets the member before the slot is emptied.
    const int slot = _selectedSlot;
    RemoveSelection();
    Forget(At(slot).Card);
    EmptySlot(slot);
    UpdateSquadInfo();
}

void SquadPitch::SwapWithSelected(int tapped)
{
    if (_selectedSlot == NO_SLOT || tapped == _selectedSlot)
        return;
    // Both cards are read before either slot is written, since PutCard replaces the pointer it
    // finds. The selected slot number stays set, so the caller clears the selection afterwards.
    Player* moving = At(_selectedSlot).Card;
    Player* other = At(tapped).Card;
    if (other)
        PutCard(_selectedSlot, *other);
    else
        EmptySlot(_selectedSlot);
    PutCard(tapped, *moving);
    UpdateSquadInfo();
}

void SquadPitch::UpdateSquadInfo()
{
    const std::vector<SquadSlot> slots = ModelSlots();
    // The indexing relies on ParseLinks, which accepts only slot numbers 0 to 10, and on
    // ModelSlots returning all eleven slots, empty ones too.
    for (PitchLine& line : _lines)
        line.LinkStrength = LinkStrength(slots[static_cast<std::size_t>(line.Obj1)], slots[static_cast<std::size_t>(line.Obj2)]);
    // The namespace is spelled out because the member function of the same name would hide the
    // free one.
    _squadRating = korvel::SquadRating(slots);
    for (int i = 0; i < PITCH_SLOTS; ++i)
        At(i).LinkChem = SlotChemistry(slots, _links, i);
    // Worked out from the same slots but capped, so the slots' own values can add up to more than
    // this.
    _squadChemistry = korvel::SquadChemistry(slots, _links);
}

std::vector<Player*> SquadPitch::Candidates(std::vector<Player>& catalogue, int minimumCopies) const
{
    return SlotCandidates::For(catalogue, _currentSquadPlayers, minimumCopies);
}

std::vector<Player*> SquadPitch::GetPlayersForSave() const
{
    std::vector<Player*> players;
    // Empty slots keep their place as null, so an index in the list is the slot number and
    // SetAllPlayers can put each card back where it was.
    for (int i = 0; i < PITCH_SLOTS; ++i)
        players.push_back(Slot(i).Card);
    return players;
}

int SquadPitch::FilledPitchSlots() const
{
    return static_cast<int>(
        std::count_if(_slots.begin(), _slots.begin() + PITCH_SLOTS, [](const PitchSlot& s) { return s.Filled(); }));
}

// Stores the card's address, so the card must stay where it is in memory while the slot holds it.
// The squad's card list and the link chemistry are left to the caller.
void SquadPitch::PutCard(int slot, Player& card)
{
    PitchSlot& target = At(slot);
    target.Card = &card;
    target.Quality = _qualityOf(card.ClassId);
    target.State = SquadSlotState::Player;
    target.PositionChem = PositionFit(card.Position, target.Place.Position);
    // Goes up even when the same card is put back, and emptying the slot does not lower it.
    ++target.Placements;
}

void SquadPitch::EmptySlot(int slot)
{
    PitchSlot& target = At(slot);
    if (!target.Filled())
        return;
    target.Card = nullptr;
    target.Quality = nullptr;
    target.State = SquadSlotState::Empty;
    target.PositionChem = 0;
    target.LinkChem = 0;
}

void SquadPitch::Forget(const Player* card)
{
    if (!card)
        return;
    const auto found = std::find(_currentSquadPlayers.begin(), _currentSquadPlayers.end(), card);
    // Removes one entry at most and keeps the order of the others; a card not in the list changes
    // nothing.
    if (found != _currentSquadPlayers.end())
        _currentSquadPlayers.erase(found);
}

std::vector<SquadSlot> SquadPitch::ModelSlots() const
{
    // Rating, chemistry and links count the eleven on the pitch, never the bench.
    std::vector<SquadSlot> slots;
    for (int i = 0; i < PITCH_SLOTS; ++i) {
        const PitchSlot& slot = Slot(i);
        slots.push_back({ slot.Place.Position, slot.Filled() ? slot.Card : nullptr, slot.Quality });
    }
    return slots;
}

}
