#pragma once
#include "progress/RewardGrant.h"
#include "progress/RewardPanelContent.h"
#include "ui/Panel.h"

#include <array>
#include <optional>
#include <string>

namespace korvel {

class Button;
class DatabaseManager;
class GameManager;
class Image;
class RewardObjectController;
class RichText;
struct PlayerControllerContext;

// The panel every mode opens at its end to announce a reward: a title, a description and the
// rewards, which are given as the panel is shown, once for each show with new rewards.
// Collecting only closes it.
class RewardPanel : public Panel {
public:
    static constexpr const char* NAME = "RewardPanel";
    // More than the longest reward list of the content.
    static constexpr std::size_t REWARD_WIDGETS = 3;

    // `draftRewards` gives the draft's reward for a number of wins (the draft and the online
    // pick game's texts); without it those texts show no rewards.
    RewardPanel(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database, PlayerControllerContext& cards,
                RewardPanelContent::DraftRewards draftRewards = {});

    // An achievement collected, or a challenge solved.
    void Show(const Achievement& achievement);
    void Show(const Sbc& sbc);
    // A mode's end: "draft:<wins>", "dailyMatch:<opponent>:<index>",
    // "higherorlower:<streak>:<reward>", "playerPicker:<score or disconnect>[:<theirs>]".
    // Another text shows the panel as it was, giving nothing again.
    void Show(const std::string& text);
    using Panel::Show;

    const RewardPanelContent& Content() const { return _content; }
    RewardObjectController& RewardWidget(std::size_t index) { return *_rewards.at(index); }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Open(std::optional<RewardPanelContent> content);

    DatabaseManager& _database;
    RewardPanelContent::DraftRewards _draftRewards;
    RewardGrant _grant;
    RewardPanelContent _content;
    RichText& _titleText;
    RichText& _descriptionText;
    Image& _burst;
    std::array<RewardObjectController*, REWARD_WIDGETS> _rewards {};
    Button& _collectButton;
};

}
