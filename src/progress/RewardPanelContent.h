#pragma once
#include "data/Achievement.h"
#include "data/Sbc.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// What the reward panel announces and grants: a title, a description and the reward strings.
struct RewardPanelContent {
    // The draft's reward for a number of wins (the draft screens draw it).
    using DraftRewards = std::function<std::string(int wins)>;

    std::string Title;
    std::string Description;
    std::vector<std::string> Rewards;

    static RewardPanelContent For(const Achievement& achievement);
    static RewardPanelContent For(const Sbc& sbc);
    // A mode's text, its parts joined by ":": "draft:<wins>", "dailyMatch:<opponent>:<index>"
    // (today's reward of that index), "higherorlower:<streak>:<coin reward>",
    // "playerPicker:disconnect" or "playerPicker:<my points>:<their points>". Nothing for
    // another first part, which leaves the panel as it was.
    static std::optional<RewardPanelContent> For(const std::string& text, const std::vector<std::string>& dailyMatchRewards,
                                                 const DraftRewards& draftRewards);
};

}
