/*
 * Sets up the hub's backdrop and top menu buttons in the constructor, then gives them a title and
 * a way back whenever the screen is shown.
 */
#include "club/TradingView.h"

#include "club/TransferListParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"

namespace korvel {

TradingView::TradingView(std::string name, UIManager& ui) : View(std::move(name), ui, Setup { FadeInAnimation(), true })
{
    AddPlainBackdrop(*this);
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

void TradingView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, "");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
}

}
