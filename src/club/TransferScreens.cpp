/*
 * Builds the transfer market's three views and its panel inside the UI manager, handing each the
 * services it works with; the hub takes none.
 */
#include "club/TransferScreens.h"

#include "club/BuyPlayersView.h"
#include "club/SellPlayersView.h"
#include "club/TradingView.h"
#include "club/TransferPlayerPanel.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterTransferScreens(UIManager& ui, const TransferScreenServices& services)
{
    ui.AddView<TradingView>();
    ui.AddView<BuyPlayersView>(services.Cards);
    ui.AddView<SellPlayersView>(services.Cards, services.Achievements);
    ui.AddPanel<TransferPlayerPanel>(services.Cards, services.Achievements);
}

}
