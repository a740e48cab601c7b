#pragma once
#include "engine/Button.h"
#include "core/Subscription.h"

#include <functional>

namespace korvel {

struct Achievement;
class AchievementRows;
class AchievementsManager;
class Box;
class FillBar;
class Image;
class RichText;

// One row of the achievements screen: the medal, the name and what to do, and either the
// progress, the reward waiting to be collected, or the solved mark. A ready row is tappable;
// the row is its own button.
class AchievementController : public Button {
public:
    static constexpr float HEIGHT = 270.0f;

    AchievementController(std::string name, const AchievementRows& rows, const AchievementsManager& achievements);

    // Draws the row from the achievement's counter and the save; drops the tap handler.
    void SetAchievement(const Achievement& achievement);
    // A tap on a ready row calls `action` with the row; RemoveAction drops it.
    void SetAction(std::function<void(AchievementController&)> action);
    void RemoveAction();

    const Achievement* CurrentAchievement() const { return _achievement; }

private:
    const AchievementRows& _rows;
    const AchievementsManager& _achievements;
    const Achievement* _achievement = nullptr;
    Box& _outline;
    Image& _image;
    RichText& _titleText;
    RichText& _descriptionText;
    RichText& _progressText;
    Node& _solvedMark;
    RichText& _rewardsText;
    FillBar& _progressBar;
    Subscription _action;
};

}
