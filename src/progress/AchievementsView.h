#pragma once
#include "progress/AchievementListAdapter.h"
#include "progress/AchievementRows.h"
#include "ui/View.h"

namespace korvel {

class RecyclingList;
class GameManager;
class RewardPanel;

// Every achievement with its progress; a reached one is collected with a tap, which marks it
// solved for good and grants its reward in one change, then shows the reward panel.
class AchievementsView : public View {
public:
    static constexpr const char* NAME = "AchievementsView";
    static constexpr const char* TITLE = "ACHIEVEMENTS";

    AchievementsView(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game,
                     AchievementsManager& achievements);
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
