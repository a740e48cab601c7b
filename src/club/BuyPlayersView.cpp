/*
 * Shows the day's transfer candidates as a scrolling grid of cards, narrowed by the filter row,
 * the name search and the affordable-only switch. TransferBuyList holds the candidates and the
 * filters; every change to them ends in RefreshPlayerScroll, which asks it for the filtered list
 * and hands the result to the grid's adapter. Initialize must run first, as it fetches the
 * confirmation panel and sets the candidates, and the grid stays unfilled until WhenFirstShown
 * allows updates. A tap on a card leads either to that panel or to a warning about coins.
 */
#include "club/BuyPlayersView.h"

#include "club/FilterPanel.h"
#include "club/NameSearchField.h"
#include "club/PlayerFilterRow.h"
#include "club/TransferListParts.h"
#include "club/TransferPlayerPanel.h"
#include "club/TransferPrices.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "engine/Canvas.h"
#include "engine/RecyclingGrid.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"
#include "ui/WarningPanel.h"

namespace korvel {

namespace {
using Parts = TransferListParts;
constexpr float COST_WIDTH = 520.0f;

Button& AddCostButton(Node& view)
{
    auto& button = AddBoxButton(view, "_costButton", { Parts::MARGIN, Parts::CONTROLS_TOP, COST_WIDTH, Parts::CONTROLS_HEIGHT },
                                UiLook::RAISED_BOX);
    // The heading starts at 130 to stay clear of the icon, which the constructor places from 24 to
    // 114.
    AddHeading(button, "Text", "AFFORDABLE ONLY", { 130, 10, COST_WIDTH - 150.0f, Parts::CONTROLS_HEIGHT - 20.0f }, 56.0f,
               TextAlign::Left);
    return button;
}

RichText& AddNewPlayersText(Node& view)
{
    // The countdown box begins 20 to the right of the cost button and takes the width that is left
    // up to the right margin, so changing COST_WIDTH resizes both.
    const float left = Parts::MARGIN + COST_WIDTH + 20.0f;
    auto& box = AddBox(view, "countdown",
                       { left, Parts::CONTROLS_TOP, Canvas::DESIGN_WIDTH - Parts::MARGIN - left, Parts::CONTROLS_HEIGHT },
                       UiLook::SURFACE_BOX);
    AddPicture(box, "icon", "UI/calendar", { 20, 25, 70, 70 }).SetTint(UiLook::GOLD);
    auto& text = AddText(box, "_newPlayersText", "", { 100, 10, box.Size().X - 120.0f, Parts::CONTROLS_HEIGHT - 20.0f }, 38.0f,
                         TextAlign::Centre);
    text.SetTint(UiLook::TEXT_MUTED);
    return text;
}
}

// Members are initialised in the order the header declares them, and that order matters: the
// filter row needs the list's filters, the icon needs its button and the adapter needs the grid.
// The entry factory keeps a reference to `cards`, so the context must outlive the view.
BuyPlayersView::BuyPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _cards(cards),
      _list(cards.Game),
      _filterRow(Parts::AddFilterRow(*this, _list.Filters(), cards)),
      _costButton(AddCostButton(*this)),
      _costIcon(AddPicture(_costButton, "icon", "", { 24, 15, 90, 90 })),
      _newPlayersText(AddNewPlayersText(*this)),
      _search(Parts::AddSearchField(*this)),
      _grid(Parts::AddGrid(*this)),
      _adapter(_grid,
               [&cards](Node& grid) -> TransferButtonController& {
                   return grid.Add<TransferButtonController>("entry", cards, cards.Game);
               }),
      _emptyText(Parts::AddEmptyText(*this, NOTHING_FOUND))
{
    AddPlainBackdrop(*this);
    _adapter.TransferAction = TransferPrices::BUY;
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

BuyPlayersView::~BuyPlayersView() = default;

void BuyPlayersView::Initialize()
{
    View::Initialize();
    // May be null when no such panel is registered; the uses below check for it.
    _transferPanel = _ui.GetPanel<TransferPlayerPanel>();
    // Drawn once at start-up; the same list all day.
    _list.SetCandidates(_cards.Database.TransferPlayers());
}

void BuyPlayersView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, std::to_string(_cards.Database.TransferPlayers().size()) + " cards on today's list");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    if (FilterPanel* filterPanel = _ui.GetPanel<FilterPanel>())
        _filterRow.Bind(Bindings(), _ui, *filterPanel, [this] { RefreshPlayerScroll(true); });
    Bindings() += _search.Changed.Subscribe([this](const std::string& typed) {
        _list.Filters().SetNameQuery(typed);
        RefreshPlayerScroll(true);
    });
    Bindings() += _costButton.Clicked.Subscribe([this] { ToggleCostFilter(); });
    // A trade rebuilds the list without asking for a scroll, so the player is not sent back to the
    // top after each purchase.
    if (_transferPanel)
        Bindings() += _transferPanel->Traded.Subscribe([this] { RefreshPlayerScroll(false); });
    // Worked out when the view is shown, not on a timer, so the text stays as it is while the view
    // is open.
    _newPlayersText.SetText(TransferBuyList::CountdownText(Get(_cards.Settings, SettingsKeys::CURRENT_HOUR)));
    DrawCostButton();
    RefreshPlayerScroll(true);
}

void BuyPlayersView::WhenFirstShown()
{
    _adapter.OnTransferButtonClickAction = [this](TransferButtonController& entry) { EntryClicked(entry); };
    // Must be set before the refresh, which otherwise stops after updating the empty message and
    // leaves the grid unfilled.
    _canUpdate = true;
    RefreshPlayerScroll(true);
}

void BuyPlayersView::OnShown()
{
    View::OnShown();
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
    _cards.Database.AttachSettingsStore();
}

void BuyPlayersView::RefreshPlayerScroll(bool shouldScroll)
{
    std::vector<Player*> players = _list.GetFilteredPlayerList();
    _emptyText.SetActive(players.empty());
    // The wording follows the cost switch: with it on, an empty result may be down to the balance
    // and not just the filters.
    _emptyText.SetText(_list.CostFilter() == TransferBuyList::COST_COINS ? NOTHING_AFFORDABLE : NOTHING_FOUND);
    if (!_canUpdate)
        return;
    // Decided before the move below, since `players` can't be relied on to hold its items
    // afterwards.
    const bool scroll = shouldScroll && !players.empty();
    _adapter.SetItems(std::move(players));
    if (scroll)
        _grid.ScrollToTop();
}

void BuyPlayersView::EntryClicked(TransferButtonController& entry)
{
    Player* player = entry.GetPlayer();
    // An entry may have no player bound to it, and a tap on it is then ignored.
    if (!player)
        return;
    // Needed even though a cost filter exists: with the switch off, the list also holds cards the
    // balance can't pay for.
    if (!_list.CanAfford(*player)) {
        if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
            _ui.ShowPanel(*warning, std::string(TransferBuyList::NOT_ENOUGH_COINS));
        return;
    }
    if (_transferPanel)
        _ui.ShowPanel(*_transferPanel, entry, _adapter);
}

void BuyPlayersView::ToggleCostFilter()
{
    // The switch flips first, because both the button's look and the filtered list are read from
    // its new state.
    _list.ToggleCostFilter();
    DrawCostButton();
    RefreshPlayerScroll(true);
}

void BuyPlayersView::DrawCostButton()
{
    _costIcon.SetKey(_list.CostIcon());
    const bool on = _list.CostFilter() == TransferBuyList::COST_COINS;
    // Relies on the button having a child named "box". The on state shows as a gold outline of 6,
    // against the plain one of 3.
    _costButton.FindAs<Box>("box")->SetLook(
        BoxLook { UiLook::SURFACE_RAISED, on ? UiLook::GOLD : UiLook::OUTLINE, on ? 6.0f : 3.0f, UiLook::CORNER });
}

}
