#pragma once
#include "progress/AchievementController.h"
#include "ui/GridAdapter.h"

#include <functional>

namespace korvel {

struct Achievement;

// The achievements screen's list: one row per achievement in view.
class AchievementListAdapter final : public GridAdapter<const Achievement*, AchievementController> {
public:
    AchievementListAdapter(RecyclingGrid& grid, const AchievementRows& rows, const AchievementsManager& achievements);

    // Called with the row when a ready row is tapped.
    std::function<void(AchievementController&)> OnAchievementClickAction;

protected:
    void Show(AchievementController& row, const Achievement*& achievement) override;
    void Clear(AchievementController& row) override;
};

}
