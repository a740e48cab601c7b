#pragma once
#include "minigames/MinigameEnd.h"

#include <string>

namespace korvel {

// What a minigame asks of its screen, whichever game it is.
class MinigameStage {
public:
    // What the last answer came to, for the screen's feedback.
    enum class Outcome { Right, Wrong, TimeOver };

    virtual ~MinigameStage() = default;

    // The streak and the prize reached (Minigame::RewardText, Minigame::StreakText).
    virtual void ShowStreak(int streak, int prize) = 0;
    // The line above the answers: the round's question, the verdict, or nothing.
    virtual void ShowQuestion(const std::string& text) = 0;
    virtual void ShowOutcome(Outcome outcome) = 0;
    virtual void SetAnswersTappable(bool tappable) = 0;
    // The round's clock: its label and how full its bar is.
    virtual void ShowTimer(const std::string& label, float fill) = 0;
    // The game is over: the screen pays out and leaves.
    virtual void GameOver(const MinigameEnd& end) = 0;
};

}
