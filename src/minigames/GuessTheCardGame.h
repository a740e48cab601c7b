#pragma once
#include "minigames/GuessTheCardDraw.h"
#include "minigames/GuessTheCardStage.h"
#include "minigames/Minigame.h"

#include <array>
#include <vector>

namespace korvel {

struct Player;
class Random;

// Guess the card: a card with its face and name hidden, and more of it the longer the streak;
// the player picks the footballer's name among three. A wrong answer reveals the card and
// ends the game; a time-over ends it with the card still hidden.
class GuessTheCardGame : public Minigame {
public:
    static constexpr const char* QUESTION = "who is this player?";
    // The card's fade and growth, and the pause before the verdict.
    static constexpr double CARD_SECONDS = 0.3;

    GuessTheCardGame(GuessTheCardStage& stage, std::vector<Player>& catalogue, Random& unseeded, TaskScheduler& tasks);

    // A new game (the screen is shown): the first round.
    void Start();
    // A tap on answer 0 to 2; ignored unless the answers are open.
    void Answer(int index);

    void Reset() override;

    const std::array<Player*, GuessTheCardDraw::CARDS>& Cards() const { return _cards; }
    int RightIndex() const { return _rightIndex; }
    // Whether answer `index` names the footballer on the card: two cards of one footballer
    // carry the same name, and either button with it is right.
    bool IsRight(int index) const;

private:
    Task Round();
    Task Answered(bool right);
    void TimeOver() override;

    GuessTheCardStage& _stage;
    std::vector<Player>& _catalogue;
    Random& _unseeded;
    std::array<Player*, GuessTheCardDraw::CARDS> _cards {};
    int _rightIndex = 0;
};

}
