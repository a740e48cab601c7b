#pragma once
#include "minigames/HigherOrLowerStage.h"
#include "minigames/Minigame.h"

#include <vector>

namespace korvel {

struct Player;
class Random;

// Higher or lower: one outfield card with one of its attributes highlighted; the player
// guesses whether the next card's value is higher or lower. Each right guess raises the
// streak; a wrong one (equal values are wrong either way) or a time-over ends the game.
class HigherOrLowerGame : public Minigame {
public:
    enum class Guess { Higher, Lower };

    static constexpr double DEAL_SECONDS = 1.0;
    static constexpr double SLIDE_SECONDS = 0.3;

    HigherOrLowerGame(HigherOrLowerStage& stage, std::vector<Player>& catalogue, Random& unseeded, TaskScheduler& tasks);

    // A new game (the screen is shown): the first two cards are dealt and, once the first
    // has grown in, the first round starts.
    void Start();
    // A tap on higher or lower; ignored unless the answers are open.
    void Answer(Guess guess);

    void Reset() override;

    Player* Current() const { return _current; }
    Player* Next() const { return _next; }
    // The round's attribute, 0 to 5.
    int Attribute() const { return _attribute; }

    // "higher" is right when the current value is strictly below the next one, "lower" when
    // the next is strictly below the current one.
    static bool IsRight(Guess guess, int currentValue, int nextValue);
    // "will the next players <color=yellow>" label "</color> be higher or lower?"
    static std::string Question(int attribute);

private:
    void StartRound();
    Task FirstRound();
    Task Guessed(bool right);
    void TimeOver() override;

    HigherOrLowerStage& _stage;
    std::vector<Player>& _catalogue;
    Random& _unseeded;
    Player* _current = nullptr;
    Player* _next = nullptr;
    int _attribute = 0;
};

}
