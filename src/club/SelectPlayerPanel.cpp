/*
 * Lets the player pick one card from a list the caller supplies, narrowed by filter buttons and a
 * name search. Show loads the filters before the panel opens; WhenShown then binds the buttons,
 * the filter row and the search field. Every change ends in RefreshPlayerList, which asks _filters
 * for the cards and gives them to the grid's adapter. Picked closes the panel and raises
 * PlayerPicked.
 */
#include "club/SelectPlayerPanel.h"

#include "club/FilterPanel.h"
#include "club/NameSearchField.h"
#include "club/PlayerFilterRow.h"
#include "engine/RecyclingGrid.h"
#include "ui/PlayerControllerContext.h"
#include "ui/ScreenParts.h"
#include "ui/UIManager.h"
#include "ui/UiLook.h"

namespace korvel {

namespace {
constexpr Vec2 SIZE { 1040.0f, 1760.0f };
constexpr float SEARCH_TOP = 400.0f;
// This gives 400 + 110 + 10 = 520, which leaves the grid 1760 - 520 - 30 = 1210 of height.
constexpr float GRID_TOP = SEARCH_TOP + NameSearchField::HEIGHT + 10.0f;

// Called from the initializer list before the other parts are added, so the pop-up's base lies
// beneath them. The row keeps a reference to filters, which is why _filters is declared ahead of
// _filterRow in the class.
PlayerFilterRow& Build(Node& panel, PlayerFilters& filters, PlayerControllerContext& cards)
{
    MakePopUp(panel, SIZE);
    AddPanelTitle(panel, "SELECT PLAYER");
    AddCloseButton(panel);
    AddBox(panel, "rowBox", { 30, 160, SIZE.X - 60.0f, 220 }, UiLook::RAISED_BOX);
    auto& row = panel.Add<PlayerFilterRow>("filters", filters, cards.Images, cards.Database);
    // The row is 950 wide, five columns of 190, and is centred with (1040 - 950) / 2 = 45 at each
    // side.
    row.SetRect({ (SIZE.X - 950.0f) * 0.5f, 170, 950, PlayerFilterRow::HEIGHT });
    return row;
}

NameSearchField& AddSearch(Node& panel)
{
    auto& field = panel.Add<NameSearchField>("search");
    field.SetRect({ 30, SEARCH_TOP, SIZE.X - 60.0f, NameSearchField::HEIGHT });
    return field;
}

RecyclingGrid& AddGrid(Node& panel)
{
    auto& grid = panel.Add<RecyclingGrid>("_playersScroll");
    grid.SetRect({ 20, GRID_TOP, SIZE.X - 40.0f, SIZE.Y - GRID_TOP - 30.0f });
    grid.SetClipsChildren(true);
    // Four cells of 230 and three gaps of 16 take 968 of the grid's 1000.
    grid.SetCrossCount(4);
    grid.SetCellSize({ 230.0f, 322.0f });
    grid.SetSpacing({ 16.0f, 20.0f });
    grid.SetPadding({ 0.0f, 20.0f, 0.0f, 30.0f });
    return grid;
}
}

SelectPlayerPanel::SelectPlayerPanel(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : Panel(std::move(name), ui, Setup { PopUpAnimation() }),
      _filterRow(Build(*this, _filters, cards)),
      _search(AddSearch(*this)),
      _grid(AddGrid(*this)),
      _adapter(_grid, cards),
      _emptyText(AddText(*this, "emptyText", NOTHING_FOUND, { 60, 800, SIZE.X - 120.0f, 120 }, 44.0f, TextAlign::Centre))
{
    _emptyText.SetTint(UiLook::TEXT_MUTED);
}

SelectPlayerPanel::~SelectPlayerPanel() = default;

void SelectPlayerPanel::Initialize()
{
    Panel::Initialize();
    _filterPanel = _ui.GetPanel<FilterPanel>();
}

void SelectPlayerPanel::Show(const std::vector<Player*>& candidates, const std::string& positionCode)
{
    _filters.Show(candidates, positionCode);
    // The field is emptied without an event; the name search inside _filters was already reset by
    // the call above.
    _search.Clear();
    Panel::Show();
}

void SelectPlayerPanel::ResetAllFilters(bool showCount)
{
    _filters.ResetAllFilters(showCount);
    _search.Clear();
    _adapter.ShowCount = showCount;
    // Only the icons are redrawn here. The list follows at the next RefreshPlayerList, which
    // WhenShown calls.
    _filterRow.DrawIcons();
}

void SelectPlayerPanel::WhenShown()
{
    for (const char* name : { "_backgroundButton", "_closeButton" })
        Bindings() += FindAs<Button>(name)->Clicked.Subscribe([this] { _ui.HidePanel(*this); });
    _filterRow.Bind(Bindings(), _ui, *_filterPanel, [this] { RefreshPlayerList(); });
    Bindings() += _search.Changed.Subscribe([this](const std::string& typed) {
        _filters.SetNameQuery(typed);
        RefreshPlayerList();
    });
    RefreshPlayerList();
}

void SelectPlayerPanel::WhenFirstShown()
{
    _adapter.OnPlayerClickAction = [this](Player& player) { Picked(player); };
    _canUpdate = true;
    RefreshPlayerList();
}

void SelectPlayerPanel::RefreshPlayerList()
{
    const std::vector<Player*> players = _filters.GetFilteredPlayerList();
    // The message is updated even while _canUpdate is still false; only the grid has to wait for
    // WhenFirstShown.
    _emptyText.SetActive(players.empty());
    if (!_canUpdate)
        return;
    _adapter.SetItems(players);
    if (!players.empty())
        _grid.ScrollToTop();
}

void SelectPlayerPanel::Picked(Player& player)
{
    // Hiding comes first so that a listener may open this panel again for another slot without it
    // being closed straight afterwards.
    _ui.HidePanel(*this);
    PlayerPicked.Fire(player);
}

}
