#pragma once
#include <string>

namespace korvel {

// One objective of a challenge: a qualifier ("mi" at least, "ma" at most, "ex" exactly) and a
// target ("mi:3.gold": at least 3 cards of the quality gold), what the squad on the pitch
// measures for it and whether that meets it.
struct SbcObjective {
    // What a card or the squad is counted by.
    enum class Measure {
        PlayerNum,
        PlayerQuality,
        Rating,
        Chemistry,
        DifferentLeague,
        SameLeague,
        League,
        DifferentNation,
        SameNation,
        Nation,
        DifferentClub,
        SameClub,
        Club,
    };

    std::string Name;
    // The text before the first ":" of the column's entry.
    std::string Objective;
    // The text after it: the target, and for list entries "." and an id.
    std::string Value;
    int Num = 0;
    bool Done = false;
    Measure Kind = Measure::PlayerNum;

    // The text of Value up to its first "." (all of it when there is none).
    std::string TargetText() const;
    // The text after the first "." of Value: the quality, league, nation or club counted.
    std::string Id() const;
    // Whether `num` meets the target under the qualifier; an unknown qualifier never does.
    bool Meets(int num) const;
};

}
