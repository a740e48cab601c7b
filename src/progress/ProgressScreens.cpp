/*
 * Adds the two progress views and the reward panel to the interface, passing on the services they
 * need; the views' name and UIManager arguments are not given here.
 */
#include "progress/ProgressScreens.h"

#include "progress/AchievementsView.h"
#include "progress/DailyRewardView.h"
#include "progress/RewardPanel.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterProgressScreens(UIManager& ui, const ProgressScreenServices& services)
{
    ui.AddView<AchievementsView>(services.Database, services.Game, services.Achievements);
    ui.AddView<DailyRewardView>(services.Settings, services.Database, services.Game, services.Cards);
    ui.AddPanel<RewardPanel>(services.Game, services.Database, services.Cards, services.DraftRewards);
}

}
