#pragma once
#include "engine/Node.h"

namespace korvel {

class Box;
class PlayerController;
class RichText;
struct MatchFeedLine;
struct PlayerControllerContext;

// One line of the match feed: on the player's side (left) or the opponent's (right) the small
// card of the footballer involved and the minute, then the event and his name; a goal stands
// out in gold; a match event runs across the middle without a card.
class MatchActionController : public Node {
public:
    static constexpr float HEIGHT = 176.0f;

    MatchActionController(std::string name, PlayerControllerContext& cards);

    void SetAction(const MatchFeedLine& line);

private:
    Box& _background;
    Box& _stripe;
    PlayerController& _card;
    RichText& _time;
    RichText& _description;
    RichText& _playerName;
    Box& _leftRule;
    Box& _rightRule;
};

}
