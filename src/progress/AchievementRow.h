#pragma once
#include "progress/OutlineColor.h"

#include <string>

namespace korvel {

// One row of the achievements screen, as AchievementController shows it.
struct AchievementRow {
    enum class State {
        InProgress, // the counter is below the threshold
        Ready, // reached and not collected: a tap collects
        Collected,
    };

    State What = State::InProgress;
    // "3/10", "<b>10/10</b>" when ready; empty (the label hidden) once collected.
    std::string ProgressText;
    // The reward line; empty (hidden) unless ready.
    std::string RewardText;
    bool Tappable = false;
    bool SolvedMark = false;
    float Opacity = 0.7f;
    OutlineColor Outline = OutlineColor::Red;
};

}
