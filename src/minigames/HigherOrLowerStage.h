#pragma once
#include "minigames/MinigameStage.h"

namespace korvel {

struct Player;

// What higher or lower asks of its screen: two cards in an ordered pair, the current one
// (slot 0) and the next one (slot 1), which waits out of sight until a guess reveals it.
class HigherOrLowerStage : public MinigameStage {
public:
    // A new game: the current card at the centre, small and transparent, grows and fades in
    // over `seconds`; the next card waits just outside the right edge.
    virtual void Deal(Player& current, Player& next, double seconds) = 0;
    // The round's attribute (0 to 5) highlighted on both cards.
    virtual void HighlightAttribute(int attribute) = 0;
    // Both cards slide side by side over `seconds`, the next one showing its values.
    virtual void RevealNext(double seconds) = 0;
    // After a right guess: the slots swap (the revealed card becomes the current one), the
    // highlights go, the current card slides to the centre and the old one out to the left,
    // over `seconds`.
    virtual void MoveOn(double seconds) = 0;
    // The new next card, waiting outside the right edge again.
    virtual void PlaceNext(Player& next) = 0;
};

}
