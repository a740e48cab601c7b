/*
 * Creates the list's rows and binds each to its achievement and the shared tap handler.
 */
#include "progress/AchievementListAdapter.h"

namespace korvel {

AchievementListAdapter::AchievementListAdapter(RecyclingGrid& grid, const AchievementRows& rows,
                                               const AchievementsManager& achievements)
    : GridAdapter(grid, [&rows, &achievements](Node& parent) -> AchievementController& {
          return parent.Add<AchievementController>("row", rows, achievements);
      })
{
}

void AchievementListAdapter::Show(AchievementController& row, const Achievement*& achievement)
{
    // SetAchievement removes the handler, so it has to run before SetAction.
    row.SetAchievement(*achievement);
    // The row gets the handler as it is now; a later change reaches it when it is next shown.
    if (OnAchievementClickAction)
        row.SetAction(OnAchievementClickAction);
}

void AchievementListAdapter::Clear(AchievementController& row)
{
    row.RemoveAction();
}

}
