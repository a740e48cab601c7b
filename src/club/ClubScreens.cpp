/*
 * Registers the club's collection, new-player, card, filter and dropdown screens with the
 * interface: the views first, then the panels, handing the constructors the services they take.
 */
#include "club/ClubScreens.h"

#include "club/CollectionsCategoryView.h"
#include "club/CollectionsPlayersView.h"
#include "club/CollectionsSelectionView.h"
#include "club/DropdownPanel.h"
#include "club/FilterPanel.h"
#include "club/FullCardPanel.h"
#include "club/MinMaxPanel.h"
#include "club/NewPlayersView.h"
#include "club/SelectPlayerPanel.h"
#include "ui/PlayerControllerContext.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterClubScreens(UIManager& ui, const ClubScreenServices& services)
{
    // Images are taken from the card context, so these views and the filter panel use the same
    // image source as the screens given the whole context.
    ui.AddView<CollectionsCategoryView>(services.Database, services.Cards.Images);
    ui.AddView<CollectionsSelectionView>(services.Database, services.Cards.Images);
    ui.AddView<CollectionsPlayersView>(services.Cards);
    ui.AddView<NewPlayersView>(services.Cards);
    ui.AddPanel<FullCardPanel>(services.Cards);
    ui.AddPanel<SelectPlayerPanel>(services.Cards);
    ui.AddPanel<FilterPanel>(services.Database, services.Cards.Images);
    ui.AddPanel<MinMaxPanel>();
    ui.AddPanel<DropdownPanel>(services.Platform, services.Share);
}

}
