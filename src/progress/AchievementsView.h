#pragma once
#include "progress/AchievementListAdapter.h"
#include "progress/AchievementRows.h"
#include "ui/View.h"

namespace korvel {

class RecyclingList;
class RewardPanel;

// Every achievement with its progress; a reached one is collected with a tap, which shows
// the reward panel (granting the reward) and marks it solved for good.
class AchievementsView : public View {
public:
    static constexpr const char* NAME = "AchievementsView";
    static constexpr const char* TITLE = "ACHIEVEMENTS";

    AchievementsView(std::string name, UIManager& ui, DatabaseManager& database, AchievementsManager& achievements);
    ~AchievementsView() override;

    void Initialize() override;
    const std::vector<const Achievement*>& Listed() const { return _adapter.Items(); }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void Collect(AchievementController& row);
    void ShowCollectedCount();

    DatabaseManager& _database;
    AchievementRows _rows;
    RecyclingList& _list;
    AchievementListAdapter _adapter;
    RewardPanel* _rewardPanel = nullptr;
};

}
