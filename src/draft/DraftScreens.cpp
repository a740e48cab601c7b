/*
 * Adds the draft's screens to the UI and makes the two callbacks that tie rewards and finished
 * matches to the draft; both hold references, so the UI, the generator and the database must
 * outlive them.
 */
#include "draft/DraftScreens.h"

#include "draft/DraftMatchesView.h"
#include "draft/DraftRewards.h"
#include "draft/DraftSelectPanel.h"
#include "draft/DraftStore.h"
#include "draft/DraftSummaryView.h"
#include "draft/DraftView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterDraftScreens(UIManager& ui, const DraftScreenServices& services)
{
    ui.AddView<DraftView>(services.Cards);
    ui.AddView<DraftSummaryView>(services.Cards);
    ui.AddView<DraftMatchesView>(services.Cards, services.Game, services.Achievements);
    ui.AddPanel<DraftSelectPanel>(services.Cards, services.ShowFullCard);
}

RewardPanelContent::DraftRewards DraftPanelRewards(UIManager& ui, Random& random)
{
    return [&ui, &random](int wins) {
        // An announced reward is shown as it was granted; a new draw could display a different
        // one.
        if (const DraftMatchesView* matches = ui.GetView<DraftMatchesView>(); matches && matches->AnnouncedReward())
            return *matches->AnnouncedReward();
        return DraftRewards::GetDraftRewards(wins, random);
    };
}

MatchView::DraftMatchEnd DraftMatchResults(UIManager& ui, DatabaseManager& database, Random& random)
{
    return [&ui, &database, &random](int matchNumber, const std::string& opponent, int myScore, int opponentScore) {
        // Saved before the matches are shown, so that they can read the new result.
        DraftStore(database, random).SetDraftMatch(matchNumber, opponent, myScore, opponentScore);
        ui.ShowView<DraftMatchesView>(false);
    };
}

}
