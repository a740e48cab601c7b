/*
 * Adds the menu view and both game views to the UI manager, handing each game the same database,
 * settings, advertising and card context.
 */
#include "minigames/MinigameScreens.h"

#include "minigames/GuessCardMinigameView.h"
#include "minigames/HigherOrLowerMinigameView.h"
#include "minigames/MinigamesView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterMinigameScreens(UIManager& ui, const MinigameScreenServices& services)
{
    ui.AddView<MinigamesView>();
    ui.AddView<HigherOrLowerMinigameView>(services.Database, services.Settings, services.Ads, services.Cards);
    ui.AddView<GuessCardMinigameView>(services.Database, services.Settings, services.Ads, services.Cards);
}

}
