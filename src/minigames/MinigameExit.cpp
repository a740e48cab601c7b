/*
 * Turns a finished game into its payout, the panel that announces it and the step back to the
 * previous view.
 */
#include "minigames/MinigameExit.h"

#include "minigames/MinigamePayout.h"
#include "progress/RewardPanel.h"
#include "services/Advertising.h"
#include "ui/UIManager.h"
#include "ui/WarningPanel.h"

namespace korvel {

void PayOutAndLeave(UIManager& ui, MinigamePayout& payout, Advertising& ads, const MinigameEnd& end)
{
    const MinigamePayout::Result result = payout.Pay(end, ads.IsInterstitialReady());
    if (result.ShowInterstitial)
        ads.ShowInterstitial();
    if (result.Warning) {
        if (WarningPanel* warning = ui.GetPanel<WarningPanel>())
            ui.ShowPanel(*warning, std::string(MinigamePayout::BETTER_LUCK));
    } else if (RewardPanel* panel = ui.GetPanel<RewardPanel>()) {
        // Pay has already added the coins, so the panel must only announce them; granting here
        // would pay the prize twice.
        ui.ShowPanel(*panel, result.RewardText, RewardPanel::Grant::AlreadyGranted);
    }
    ui.ShowPreviousView();
}

}
