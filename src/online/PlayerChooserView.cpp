/*
 * Shows a titled page whose left top-menu button leads back to the previous view; title and button
 * are set up each time the view is shown.
 */
#include "online/PlayerChooserView.h"

#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

namespace korvel {

PlayerChooserView::PlayerChooserView(std::string name, UIManager& ui)
    : View(std::move(name), ui, Setup { FadeInAnimation(), false })
{
    LeftButton = &ui.TopMenu().Left();
    MiddleButton = &ui.TopMenu().Middle();
}

void PlayerChooserView::WhenShown()
{
    MiddleButton->ShowTitle("PLAYER CHOOSER", "");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
}

}
