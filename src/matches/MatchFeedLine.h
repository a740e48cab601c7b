#pragma once
#include <string>

namespace korvel {

struct Player;

// What one line of the match feed shows: the event, on the side of the team it belongs to
// with the card involved and the minute; a match event ("3") has neither card nor minute.
struct MatchFeedLine {
    std::string Text;
    std::string Team;
    int Minute = 0;
    Player* Card = nullptr;
    bool IsGoal = false;
};

}
