#pragma once
#include <string>
#include <vector>

namespace korvel {

struct MatchAction;
class Random;

// One chance as the chance panel plays it: who shoots at whom, the percent of success from
// the two cards' ratings, which of the goal's ten zones succeed, and what a tap on a zone means.
// A shot of the player's side succeeds with a goal, a shot of the opponent's with a save.
class MatchChance {
public:
    static constexpr int ZONE_COUNT = 10;
    // The percents of a shot, and of a save by a goalkeeper; another card in goal saves less.
    static constexpr int MAX_PERCENT = 90;
    static constexpr int MIN_PERCENT = 50;
    static constexpr int MAX_PERCENT_NOT_KEEPER = 20;
    static constexpr int MIN_PERCENT_NOT_KEEPER = 10;
    static constexpr int FLOOR_PERCENT = 10;
    // The rating difference beyond which the percent no longer moves.
    static constexpr int RATING_SPAN = 15;

    // The percent for a rating difference (the side's card minus the other): maxPercent above
    // +15, 10 below -15, in between a straight rise through minPercent at 0, in single
    // precision, rounded up.
    static int SuccessPercent(int value, int maxPercent, int minPercent);
    // How many zones succeed: percent / 10 to the nearest whole, a half to the even one.
    static int SuccessfulZoneCount(int percent);

    // SetChancePanel: the title, the percent and the successful zones (drawn until that many
    // distinct ones are chosen) for the action of the player's side (team "1") or the
    // opponent's (team "2"). A card missing from a squad counts as rated 0.
    void Set(const MatchAction& action, Random& random);

    const std::string& Title() const { return _title; }
    int Percent() const { return _percent; }
    bool MyShot() const { return _myShot; }
    const std::vector<int>& SuccessfulZones() const { return _successfulZones; }
    bool IsSuccessful(int zone) const;

    // What a tap on a zone gives: whether the shooting side scored, and the panel's result
    // text ("GOAL" or "SAVE"); `Successful` is the player's success (green) or not (red).
    struct Outcome {
        bool Scored;
        bool Successful;
        const char* Text;
    };
    Outcome Tap(int zone) const;

private:
    std::string _title;
    int _percent = 0;
    bool _myShot = true;
    std::vector<int> _successfulZones;
};

}
