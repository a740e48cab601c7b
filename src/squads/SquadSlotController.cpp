/*
 * Draws one pitch slot with child nodes that are built once and afterwards only shown, hidden or
 * restyled. Refresh reads the slot from the pitch and passes a filled one to ShowCard; an emptied
 * one goes to HideCard if its card is still showing. The placement count and state of the last
 * refresh are kept, so that the entrance and the selection pulse start on a change and not at each
 * refresh.
 */
#include "squads/SquadSlotController.h"

#include "engine/Tweener.h"
#include "squads/ChemistryPalette.h"
#include "squads/SquadPitch.h"
#include "ui/PlayerController.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Rect WHOLE { 0.0f, 0.0f, SquadSlotController::CARD_SIZE.X, SquadSlotController::CARD_SIZE.Y };
constexpr Vec2 FIT_TAG { 96.0f, 40.0f };
constexpr float CHEM_BADGE = 52.0f;
constexpr float LOCKED_OPACITY = 0.6f;

Image& AddEmptySlot(Node& slot)
{
    auto& empty = AddPicture(slot, "_emptySlotButton", SquadSlotController::EMPTY_SLOT, WHOLE);
    // The outline fills the whole 144 by 202 slot, whatever the picture's own proportions.
    empty.SetPreserveAspect(false);
    return empty;
}

PlayerController& AddCard(Node& slot, PlayerControllerContext& cards)
{
    auto& card = slot.Add<PlayerController>("player", cards, PlayerController::CardLayout::Small);
    card.SetRect(WHOLE);
    // The slot's tap area answers for the card.
    card.SetTakesTouches(false);
    // Starting inactive makes the first ShowCard set the player, whatever the placement count is.
    card.SetActive(false);
    return card;
}

Box& AddFitTag(Node& slot)
{
    // Centred on the card's lower edge: x is (144 - 96) / 2 = 24 and y is 202 - 14 = 188, so 14 of
    // its 40 units overlap the card and 26 hang below.
    auto& tag = AddBox(slot, "fit", { (WHOLE.Width - FIT_TAG.X) * 0.5f, WHOLE.Height - 14.0f, FIT_TAG.X, FIT_TAG.Y },
                       BoxLook { UiLook::BACKGROUND, UiLook::OUTLINE, 2.0f, 12.0f });
    tag.SetBlocksTouches(false);
    tag.SetActive(false);
    return tag;
}

// The slot's chemistry, 0 to 10, on the card's top right corner: a number reads in any colour.
Box& AddChemBadge(Node& slot)
{
    // At x = 144 - 52 + 14 = 106 and y = -14 the badge sticks out 14 units past the top and right
    // edges.
    auto& badge = AddBox(slot, "chem", { WHOLE.Width - CHEM_BADGE + 14.0f, -14.0f, CHEM_BADGE, CHEM_BADGE },
                         BoxLook { UiLook::BACKGROUND, UiLook::GOLD, 3.0f, CHEM_BADGE * 0.5f });
    badge.SetBlocksTouches(false);
    badge.SetActive(false);
    return badge;
}

// A steady gold frame round a selected card, which pulses inside it.
Box& AddSelectedFrame(Node& slot)
{
    auto& frame = AddBox(slot, "selected", { -8, -8, WHOLE.Width + 16.0f, WHOLE.Height + 16.0f },
                         BoxLook { Color::Clear(), UiLook::GOLD, 6.0f, 18.0f });
    frame.SetBlocksTouches(false);
    frame.SetActive(false);
    return frame;
}

Button& AddTapArea(Node& slot)
{
    auto& button = slot.Add<Button>("_squadSlotButton");
    button.SetRect(WHOLE);
    return button;
}

}

// Members are built in the order the header declares them, so the empty slot must stay ahead of
// its text and lock there, and the tag and badge ahead of their texts.
SquadSlotController::SquadSlotController(std::string name, PlayerControllerContext& cards, const SquadPitch& pitch, int slot)
    : Node(std::move(name)),
      _cards(cards),
      _pitch(pitch),
      _slot(slot),
      _emptySlotButton(AddEmptySlot(*this)),
      _squadSlotPositionText(AddHeading(_emptySlotButton, "_squadSlotPositionText", "", { 0, 60, WHOLE.Width, 80 }, 64.0f)),
      _lock(AddPicture(_emptySlotButton, "lock", LOCK, { 37, 66, 70, 70 })),
      _player(AddCard(*this, cards)),
      _selectedFrame(AddSelectedFrame(*this)),
      _fitTag(AddFitTag(*this)),
      _fitText(AddHeading(_fitTag, "Text", "", { 0, 0, FIT_TAG.X, FIT_TAG.Y }, 34.0f)),
      _chemBadge(AddChemBadge(*this)),
      _chemText(AddHeading(_chemBadge, "Text", "", { 0, 2, CHEM_BADGE, CHEM_BADGE }, 38.0f)),
      _squadSlotButton(AddTapArea(*this))
{
    SetSize(CARD_SIZE);
    _lock.SetTint(UiLook::TEXT_MUTED);
    Refresh();
}

SquadSlotState SquadSlotController::CurrentState() const
{
    return _pitch.Slot(_slot).State;
}

const std::string& SquadSlotController::SlotPosition() const
{
    return _pitch.Slot(_slot).Place.Position;
}

int SquadSlotController::LinkChem() const
{
    return _pitch.Slot(_slot).LinkChem;
}

void SquadSlotController::Refresh()
{
    const PitchSlot& slot = _pitch.Slot(_slot);
    // A slot that no formation or bench has set up is not on the pitch.
    SetActive(!slot.Place.Position.empty());
    _squadSlotButton.SetInteractable(slot.Tappable);
    _squadSlotPositionText.SetText(slot.Place.Position);
    _squadSlotPositionText.SetActive(slot.Tappable);
    _lock.SetActive(!slot.Tappable);
    _emptySlotButton.SetOpacity(slot.Tappable ? 1.0f : LOCKED_OPACITY);
    // The position code and the lock are children of this picture, so hiding it hides them too.
    _emptySlotButton.SetActive(!slot.Filled());
    if (slot.Filled())
        ShowCard();
    else if (_player.ActiveSelf())
        HideCard();
    // Stored last, because ShowCard compares the slot with what the previous refresh showed.
    _shownPlacements = slot.Placements;
    _shownState = slot.State;
}

void SquadSlotController::ShowCard()
{
    const PitchSlot& slot = _pitch.Slot(_slot);
    // One card replaced directly by another leaves the widget active, so only the changed count
    // gives the new card away.
    if (slot.Placements != _shownPlacements || !_player.ActiveSelf()) {
        _cards.Tweens.Kill(_player);
        _player.SetActive(true);
        _player.SetPlayer(*slot.Card, false);
        _player.SquadPlayerClick(false);
        _player.SetScale(0.5f);
        _player.SetOpacity(0.0f);
        _cards.Tweens.Opacity(_player, 1.0f, APPEAR_SECONDS);
        _cards.Tweens.Scale(_player, 1.0f, APPEAR_SECONDS);
    }
    const bool selected = slot.State == SquadSlotState::Selected;
    _selectedFrame.SetActive(selected);
    if (selected != (_shownState == SquadSlotState::Selected)) {
        // A card selected within its half-second entrance would otherwise still be fading and
        // growing in when the pulse starts.
        if (selected)
            _cards.Tweens.Kill(_player, true);
        _player.SquadPlayerClick(selected);
    }
    // Bench cards show neither tag nor badge; their texts are still written below, unseen.
    _fitTag.SetActive(!slot.Bench);
    _fitTag.SetLook({ ChemistryPalette::OfFit(slot.PositionChem, ChemistryPalette::Chosen(_cards.Settings)), UiLook::BACKGROUND,
                      2.0f, 12.0f });
    _chemBadge.SetActive(!slot.Bench);
    _chemText.SetText(std::to_string(slot.LinkChem));
    _fitText.SetText(slot.Place.Position);
    _fitText.SetTint(UiLook::BACKGROUND);
}

// Leaves the widget ready for its next card. The scale goes back to 1 because a removal during the
// entrance can catch it part way from 0.5; opacity needs no reset, as ShowCard starts it from 0.
void SquadSlotController::HideCard()
{
    _cards.Tweens.Kill(_player);
    _player.SquadPlayerClick(false);
    _player.SetScale(1.0f);
    _player.PlayerHidden();
    // Being inactive sends the next card through the full entrance and keeps Refresh from hiding
    // the card again.
    _player.SetActive(false);
    _fitTag.SetActive(false);
    _chemBadge.SetActive(false);
    _selectedFrame.SetActive(false);
}

}
