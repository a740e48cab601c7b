#pragma once
#include <string>

namespace korvel {

struct Player;

// One event of a match script and one line of the feed: a chance, a goal, a save or block, a
// penalty, or a match event of neither side ("Kick-off", "Half-time", ...).
struct MatchAction {
    // Teams: the player's side, the opponent, a match event.
    static constexpr const char* MY_TEAM = "1";
    static constexpr const char* OPPONENT_TEAM = "2";
    static constexpr const char* NEUTRAL = "3";
    // Success values: played out in the chance panel, failing by itself, a goal.
    static constexpr const char* SCORE = "score";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* GOAL = "goal";

    MatchAction(std::string text, std::string team, bool isAttacking, std::string success)
        : Text(std::move(text)), IsAttacking(isAttacking), Team(std::move(team)), Success(std::move(success))
    {
    }

    std::string Text;
    // True for chances and penalties, false for match events and the defending side's lines.
    bool IsAttacking;
    std::string Team;
    std::string Success;
    // The cards involved: filled when the line is first shown (a penalty's kicker when made).
    Player* MyPlayer = nullptr;
    Player* OpponentPlayer = nullptr;
};

}
