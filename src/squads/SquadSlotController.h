#pragma once
#include "engine/Node.h"
#include "squads/SquadSlotState.h"

#include <string>

namespace korvel {

class Box;
class Button;
class Image;
class PlayerController;
class RichText;
class SquadPitch;
struct PlayerControllerContext;

// One slot on a squad screen's pitch: while empty, the dashed outline with the slot's
// position code (a lock instead when the slot is locked); with a card, the small card and
// under it the slot's code, coloured by how well the card fits there, and on its corner the
// slot's chemistry as a number ("chem"); a selected card pulses in a gold frame. The tap area lies over
// everything. It shows the slot of a SquadPitch that the squad base changes; Refresh brings
// it up to date.
class SquadSlotController : public Node {
public:
    static constexpr Vec2 CARD_SIZE { 144.0f, 202.0f };
    static constexpr double APPEAR_SECONDS = 0.5;
    static constexpr const char* EMPTY_SLOT = "UI/slotEmpty";
    static constexpr const char* LOCK = "UI/lock";

    SquadSlotController(std::string name, PlayerControllerContext& cards, const SquadPitch& pitch, int slot);

    int SlotNumber() const { return _slot; }
    SquadSlotState CurrentState() const;
    const std::string& SlotPosition() const;
    int LinkChem() const;
    Button& SquadSlotButton() { return _squadSlotButton; }
    // The card widget; its current card is the slot's.
    PlayerController& Player() { return _player; }
    Image& EmptySlotButton() { return _emptySlotButton; }

    // Shows the slot as the pitch has it: a card placed since the last refresh fades in from
    // half its size over APPEAR_SECONDS; a selected card pulses until it is deselected.
    void Refresh();

private:
    void ShowCard();
    void HideCard();

    PlayerControllerContext& _cards;
    const SquadPitch& _pitch;
    int _slot;
    Image& _emptySlotButton;
    RichText& _squadSlotPositionText;
    Image& _lock;
    PlayerController& _player;
    Box& _selectedFrame;
    Box& _fitTag;
    RichText& _fitText;
    Box& _chemBadge;
    RichText& _chemText;
    Button& _squadSlotButton;
    int _shownPlacements = 0;
    SquadSlotState _shownState = SquadSlotState::Empty;
};

}
