/*
 * Builds the quick-sell screen and keeps its list, sell-all amount and empty message in step with
 * the filters. Filter, search, range and trade events end in RefreshPlayerScroll, which asks _list
 * for the matching cards, passes them to WriteSellAll and then to the grid adapter. Initialize
 * supplies the candidates and looks up panels, WhenShown binds the controls, and WhenFirstShown
 * opens the gate that lets the grid be filled. A tap on an entry opens the confirmation panel,
 * while SellAll trades the whole filtered list through _market.
 */
#include "club/SellPlayersView.h"

#include "club/FilterPanel.h"
#include "club/NameSearchField.h"
#include "club/MinMaxPanel.h"
#include "club/PlayerFilterRow.h"
#include "club/TransferListParts.h"
#include "club/TransferPlayerPanel.h"
#include "club/TransferPrices.h"
#include "data/DatabaseManager.h"
#include "engine/Canvas.h"
#include "engine/RecyclingGrid.h"
#include "engine/Tweener.h"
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
constexpr float RANGE_WIDTH = 440.0f;
// The button starts 20 units right of the range box, at 30 + 440 + 20 = 490, and runs to the right
// margin.
constexpr float SELL_ALL_LEFT = Parts::MARGIN + RANGE_WIDTH + 20.0f;
constexpr float SELL_ALL_WIDTH = Canvas::DESIGN_WIDTH - Parts::MARGIN - SELL_ALL_LEFT;

Button& AddMinMaxButton(Node& view)
{
    auto& button = AddBoxButton(view, "_minMaxButton",
                                { Parts::MARGIN, Parts::CONTROLS_TOP, RANGE_WIDTH, Parts::CONTROLS_HEIGHT }, UiLook::RAISED_BOX);
    AddHeading(button, "label", "RATING", { 24, 10, 150, 100 }, 50.0f, TextAlign::Left).SetTint(UiLook::TEXT_MUTED);
    AddHeading(button, "dash", "-", { 280, 10, 40, 100 }, 70.0f).SetTint(UiLook::GOLD);
    return button;
}

RichText& AddRangeText(Button& button, const char* name, float x, int value)
{
    auto& text = AddHeading(button, name, std::to_string(value), { x, 8, 100, 104 }, 84.0f);
    text.SetTint(UiLook::TEXT);
    return text;
}

Button& AddSellAllButton(Node& view)
{
    auto& button = AddBoxButton(view, "_sellAllButton",
                                { SELL_ALL_LEFT, Parts::CONTROLS_TOP, SELL_ALL_WIDTH, Parts::CONTROLS_HEIGHT }, UiLook::GOLD_BOX);
    AddPicture(button, "icon", "UI/sell", { 20, 25, 70, 70 }).SetTint(UiLook::SURFACE);
    return button;
}
}

// Members are initialised in the order the class declares them, so _list exists before the filter
// row and range texts that read it, and each button before the texts placed in it. Moving a
// declaration can break this.
SellPlayersView::SellPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards,
                                 const AchievementsManager& achievements)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _cards(cards),
      _market(cards.Database, cards.Game, achievements),
      _filterRow(Parts::AddFilterRow(*this, _list.Filters(), cards)),
      _minMaxButton(AddMinMaxButton(*this)),
      _minText(AddRangeText(_minMaxButton, "_minText", 180.0f, _list.MinFilter())),
      _maxText(AddRangeText(_minMaxButton, "_maxText", 320.0f, _list.MaxFilter())),
      _sellAllButton(AddSellAllButton(*this)),
      _sellAllText(AddHeading(_sellAllButton, "_sellAllText", "", { 100, 10, SELL_ALL_WIDTH - 120.0f, 100 }, 56.0f)),
      _search(Parts::AddSearchField(*this)),
      _grid(Parts::AddGrid(*this)),
      _adapter(_grid,
               [&cards](Node& grid) -> TransferButtonController& {
                   // The factory holds cards by reference, so the context must outlive the grid.
                   return grid.Add<TransferButtonController>("entry", cards, cards.Game);
               }),
      _emptyText(Parts::AddEmptyText(*this, NOTHING_FOUND))
{
    AddPlainBackdrop(*this);
    _sellAllText.SetTint(UiLook::SURFACE);
    _adapter.TransferAction = TransferPrices::SELL;
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

SellPlayersView::~SellPlayersView() = default;

void SellPlayersView::Initialize()
{
    View::Initialize();
    _transferPanel = _ui.GetPanel<TransferPlayerPanel>();
    _minMaxPanel = _ui.GetPanel<MinMaxPanel>();
    std::vector<Player*> cards;
    // Every card goes in as a pointer, so the cards must stay where they are in memory while the
    // list holds them. Narrowing is left to each refresh.
    for (Player& card : _cards.Database.AllPlayers())
        cards.push_back(&card);
    _list.SetCandidates(std::move(cards));
}

void SellPlayersView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, "Spare copies sell for a tenth of their value");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    if (FilterPanel* filterPanel = _ui.GetPanel<FilterPanel>())
        _filterRow.Bind(Bindings(), _ui, *filterPanel, [this] { RefreshPlayerScroll(true); });
    Bindings() += _search.Changed.Subscribe([this](const std::string& typed) {
        _list.Filters().SetNameQuery(typed);
        RefreshPlayerScroll(true);
    });
    if (_minMaxPanel) {
        Bindings() += _minMaxButton.Clicked.Subscribe([this] { _ui.ShowPanel(*_minMaxPanel); });
        Bindings() += _minMaxPanel->RangeConfirmed.Subscribe([this](int min, int max) { SetMinMaxFilter(min, max); });
    }
    Bindings() += _sellAllButton.Clicked.Subscribe([this] { SellAll(); });
    // A trade changes the copies, so the list is read again, but without scrolling, which keeps
    // the player's place.
    if (_transferPanel)
        Bindings() += _transferPanel->Traded.Subscribe([this] { RefreshPlayerScroll(false); });
    RefreshPlayerScroll(true);
}

void SellPlayersView::WhenFirstShown()
{
    _adapter.OnTransferButtonClickAction = [this](TransferButtonController& entry) {
        if (_transferPanel)
            _ui.ShowPanel(*_transferPanel, entry, _adapter);
    };
    // Until this is set a refresh writes only the amount and the empty message, so the refresh
    // below is the one that can first fill the grid.
    _canUpdate = true;
    RefreshPlayerScroll(true);
}

void SellPlayersView::OnShown()
{
    View::OnShown();
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
    _cards.Database.AttachSettingsStore();
}

void SellPlayersView::RefreshPlayerScroll(bool shouldScroll)
{
    std::vector<Player*> players = _list.GetFilteredPlayerList();
    WriteSellAll(players);
    _emptyText.SetActive(players.empty());
    if (!_canUpdate)
        return;
    // Decided before the move below, after which players can no longer be asked whether it is
    // empty.
    const bool scroll = shouldScroll && !players.empty();
    _adapter.SetItems(std::move(players));
    if (scroll)
        _grid.ScrollToTop();
}

void SellPlayersView::SetMinMaxFilter(int minFilter, int maxFilter)
{
    _list.SetMinMaxFilter(minFilter, maxFilter);
    _minText.SetText(std::to_string(minFilter));
    _maxText.SetText(std::to_string(maxFilter));
    RefreshPlayerScroll(true);
}

void SellPlayersView::SellAll()
{
    // The list is filtered afresh, so the sale covers the cards passing the filters now, including
    // those scrolled out of sight.
    if (_market.SellAll(_list.GetFilteredPlayerList()) == TransferMarket::Outcome::NoSpareCopy) {
        if (WarningPanel* warning = _ui.GetPanel<WarningPanel>())
            _ui.ShowPanel(*warning, std::string(NO_DUPLICATES));
        return;
    }
    RefreshPlayerScroll(true);
}

void SellPlayersView::WriteSellAll(const std::vector<Player*>& listed)
{
    // Rounded once after summing, so it can exceed the entries' prices added up. Two cards worth
    // 1005 with one spare each show 100 apiece but make 201 together.
    const int amount = TransferPrices::SellAllSum(listed);
    // A count still running would go on writing its own numbers over the new amount.
    _sellAllCount.Kill();
    // Each step records the number on screen, so the next count goes on from there: one killed at
    // 420 on its way from 500 to 300 is followed by one starting at 420.
    auto write = [this](int coins) {
        _sellAllShown = coins;
        _sellAllText.SetText(TransferSellList::SellAllText(coins));
    };
    // On screen the amount counts to its new value; before, it is simply written.
    if (ActiveInHierarchy() && amount != _sellAllShown)
        _sellAllCount = _ui.Tweens().Counter(_sellAllShown, amount, COUNT_SECONDS, write, &_sellAllText).SetEase(Ease::OutQuad);
    else
        write(amount);
    // Nothing to sell: the button stays tappable to say so.
    _sellAllButton.SetOpacity(listed.empty() ? DISABLED_OPACITY : 1.0f);
}

}
