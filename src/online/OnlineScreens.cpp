/*
 * Adds the online game's two views to the UI manager, handing the pick screen its networking,
 * database and card services.
 */
#include "online/OnlineScreens.h"

#include "online/PlayerChooserView.h"
#include "online/PlayerPickerOnlineView.h"
#include "ui/UIManager.h"

namespace korvel {

void RegisterOnlineScreens(UIManager& ui, const OnlineScreenServices& services)
{
    ui.AddView<PlayerPickerOnlineView>(services.Networking, services.Database, services.Cards);
    ui.AddView<PlayerChooserView>();
}

}
