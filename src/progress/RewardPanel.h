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
// rewards, which are given as the panel is shown, once for each show with new rewards. A mode
// that grants the rewards within its own change shows them with Grant::AlreadyGranted, and the
// panel gives nothing. Collecting only closes it.
class RewardPanel : public Panel {
public:
    using Grant = RewardGrant::Mode;

    static constexpr const char* NAME = "RewardPanel";
    // More than the longest reward list of the content.
    static constexpr std::size_t REWARD_WIDGETS = 3;

    // `draftRewards` gives the draft's reward for a number of wins (the draft and the online
    // pick game's texts); without it those texts show no rewards.
    RewardPanel(std::string name, UIManager& ui, GameManager& game, DatabaseManager& database, PlayerControllerContext& cards,
                RewardPanelContent::DraftRewards draftRewards = {});

    // An achievement collected, or a challenge solved. Given a grant mode, UIManager::ShowPanel
    // takes it as two values and refuses it while another panel is open.
    void Show(const Achievement& achievement, Grant grant = Grant::OnShow);
    void Show(const Sbc& sbc, Grant grant = Grant::OnShow);
    // A mode's end: "draft:<wins>", "dailyMatch:<opponent>:<index>",
    // "higherorlower:<streak>:<reward>", "playerPicker:<score or disconnect>[:<theirs>]".
    // Another text shows the panel as it was, giving nothing again.
    void Show(const std::string& text, Grant grant = Grant::OnShow);
    using Panel::Show;

    const RewardPanelContent& Content() const { return _content; }
    RewardObjectController& RewardWidget(std::size_t index) { return *_rewards.at(index); }

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void Open(std::optional<RewardPanelContent> content, Grant grant);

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
