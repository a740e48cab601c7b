#pragma once
#include "engine/Node.h"
#include "online/RoundResult.h"

namespace korvel {

class Box;
class PlayerController;
struct Player;
struct PlayerControllerContext;
class RichText;

// One round's result on the pick game's results: my card on the left, the opponent's on the
// right, and between them the verdict with both players' points.
class RoundOverController : public Node {
public:
    static constexpr Vec2 SIZE { 1000.0f, 250.0f };

    RoundOverController(std::string name, PlayerControllerContext& cards);
    const char* Kind() const override { return "RoundResult"; }

    // Both cards (none for a pick that never came) and what they came to.
    void SetRound(Player* mine, Player* theirs);
    const RoundResult& Result() const { return _result; }

private:
    void ShowCard(PlayerController& card, Box& missing, Player* player);

    PlayerController& _myCard;
    PlayerController& _theirCard;
    Box& _myMissing;
    Box& _theirMissing;
    Box& _verdict;
    RichText& _resultText;
    RichText& _myPoints;
    RichText& _theirPoints;
    RoundResult _result;
};

}
