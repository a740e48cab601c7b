/*
 * Translates the end of an achievement, a challenge or a game mode into the title, description and
 * reward strings the panel shows. The two record overloads always produce content, while the text
 * overload picks a case by the first part and may produce none. Reward strings are only split
 * here, not checked.
 */
#include "progress/RewardPanelContent.h"
#include "core/SplitText.h"
#include "core/WholeNumber.h"

namespace korvel {

namespace {
// A reward list split at "/"; an empty list has no rewards.
std::vector<std::string> RewardList(const std::string& list)
{
    // "co#50000/pa#20:1" gives two entries. The empty list is caught first, so it yields no entry
    // whatever SplitText makes of an empty string.
    return list.empty() ? std::vector<std::string>() : SplitText(list, '/');
}

std::string Highlighted(const std::string& before, const std::string& value, const std::string& after = {})
{
    return before + "<color=#ffff00ff>" + value + "</color>" + after;
}

}

RewardPanelContent RewardPanelContent::For(const Achievement& achievement)
{
    return { "achievement done", Highlighted("you completed\n", achievement.Name, "\nAchievement!"),
             RewardList(achievement.Reward) };
}

RewardPanelContent RewardPanelContent::For(const Sbc& sbc)
{
    return { "sbc done", Highlighted("you completed\n", sbc.Name, "\nSbc!"), RewardList(sbc.Rewards) };
}

std::optional<RewardPanelContent> RewardPanelContent::For(const std::string& text,
                                                          const std::vector<std::string>& dailyMatchRewards,
                                                          const DraftRewards& draftRewards)
{
    // Absent parts become empty strings and parts after the third are ignored. As ":" also ends
    // the third part, a reward carried there must not contain one: "co#500" arrives whole,
    // "pa#20:1" would lose its count.
    const auto parts = SplitText(text, ':');
    const std::string& mode = parts[0];
    const std::string second = parts.size() > 1 ? parts[1] : std::string();
    const std::string third = parts.size() > 2 ? parts[2] : std::string();
    if (mode == "draft")
        return RewardPanelContent { "draft done", Highlighted("your draft matches wins:\n", second),
                                    RewardList(draftRewards(ReadWholeNumber(second))) };
    if (mode == "dailyMatch") {
        // A negative number becomes a huge unsigned index, so the single upper bound test below
        // rejects it too. With two daily rewards, index 2 also gives an empty list.
        const auto index = static_cast<std::size_t>(ReadWholeNumber(third));
        return RewardPanelContent { "daily squad", Highlighted("you won match against:\n", second),
                                    index < dailyMatchRewards.size() ? RewardList(dailyMatchRewards[index])
                                                                     : std::vector<std::string>() };
    }
    if (mode == "higherorlower")
        return RewardPanelContent { "higher or lower", Highlighted("you had streak of:\n", second), RewardList(third) };
    if (mode == "playerPicker") {
        // "playerPicker:12:9" reads as the score "12:9". Both endings earn the draft's reward for
        // zero wins, whatever the score.
        const std::string description = second == "disconnect" ? std::string("your opponent disconnected so you won!")
                                                               : Highlighted("you won with score:\n", second + ":" + third);
        return RewardPanelContent { "player chooser", description, RewardList(draftRewards(0)) };
    }
    return std::nullopt;
}

}
