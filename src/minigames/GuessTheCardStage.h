#pragma once
#include "minigames/MinigameStage.h"

#include <array>
#include <string>

namespace korvel {

struct Player;

// What guess the card asks of its screen: one card with more of it hidden the longer the
// streak, and three names to choose from.
class GuessTheCardStage : public MinigameStage {
public:
    // The three answers, in order.
    virtual void ShowAnswers(const std::array<std::string, 3>& names) = 0;
    // The card to guess, its details hidden for the streak, fading in and growing to full
    // size over `seconds`.
    virtual void ShowCard(Player& card, int streak, double seconds) = 0;
    // Everything of the card fades back in.
    virtual void RevealCard() = 0;
    // The tapped answer and the right one, for the feedback.
    virtual void MarkAnswers(int tapped, int right) = 0;
    // The card fades out and shrinks a little over `seconds`.
    virtual void PutCardAway(double seconds) = 0;
};

}
