#pragma once
#include "engine/Button.h"

#include <array>
#include <string>
#include <vector>

namespace korvel {

class Box;
class Image;
class RewardObjectController;
class RichText;
class UIManager;
struct PlayerControllerContext;
struct Squad;

// One of the day's three opponents on the daily match list: its band, its name, its Overall
// as a filling ring and the reward a win pays. The list binds what a tap does; a beaten
// opponent takes no taps and is shown at half opacity with a stamp saying so.
class MatchSelectionButton : public Button {
public:
    static constexpr float HEIGHT = 400.0f;
    static constexpr std::size_t REWARD_WIDGETS = 2;
    static constexpr double FILL_SECONDS = 0.3;
    static constexpr float INACTIVE_OPACITY = 0.5f;

    // `band` is the difficulty shown ("EASY", "MIDDLE", "HARD"), `stars` its marks (1 to 3).
    MatchSelectionButton(std::string name, UIManager& ui, PlayerControllerContext& cards, std::string band, int stars);

    // SetButton: the squad and the parts of its reward text.
    void SetButton(const Squad& squad, const std::vector<std::string>& rewards);
    // Beaten today: not tappable, half transparent, stamped.
    void SetBeaten(bool beaten);
    // The button is hidden: the ring empties, its label and the rewards go.
    void ButtonHidden();

    RichText& NameText() { return _nameText; }
    RichText& OverallText() { return _overallText; }
    Image& OverallCircle() { return _overallCircle; }
    RewardObjectController& Reward(std::size_t index) { return *_rewards.at(index); }

private:
    UIManager& _ui;
    RichText& _nameText;
    Image& _overallCircle;
    RichText& _overallText;
    std::array<RewardObjectController*, REWARD_WIDGETS> _rewards {};
    Node& _beatenStamp;
};

}
