/*
 * Builds the pack views and panels, handing each the services it needs. The results and store
 * views keep references to some of them, so the objects behind the services must outlive the
 * views; the services struct itself is only read here.
 */
#include "packs/PackScreens.h"

#include "packs/PackBuyPanel.h"
#include "packs/PackOddsPanel.h"
#include "packs/PackOpeningView.h"
#include "packs/PackPlayersView.h"
#include "packs/PackStoreView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterPackScreens(UIManager& ui, const PackScreenServices& services)
{
    const PackScreenServices& s = services;
    ui.AddView<PackStoreView>(s.Database, s.Game, s.Settings, s.Ads);
    ui.AddView<PackOpeningView>(s.Database, s.Achievements, s.Settings, s.Sound, s.Cards);
    ui.AddView<PackPlayersView>(s.Settings, s.Ads, s.Cards, s.ShowFullCard, s.ShowMenu);
    ui.AddPanel<PackBuyPanel>(s.Database, s.Game);
    // After the buy panel, so it opens over it.
    ui.AddPanel<PackOddsPanel>(s.Database);
}

}
