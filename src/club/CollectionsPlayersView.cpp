/*
 * Shows the cards of one group in a grid and narrows them by ownership and by name. Show stores
 * the group before the base class shows the view, since WhenShown takes the title and the cards
 * from it. After that, dropdown choices and search edits both end in ShowChosenCards, which
 * applies the two filters together to the whole group. GiveGrid is the one way to the adapter and
 * does nothing until WhenFirstShown has configured it and set _canUpdate.
 */
#include "club/CollectionsPlayersView.h"

#include "club/DropdownPanel.h"
#include "club/FullCardPanel.h"
#include "club/NameSearchField.h"
#include "club/ViewGrid.h"
#include "engine/RecyclingGrid.h"
#include "ui/PlayerControllerContext.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
RecyclingGrid& AddGrid(Node& view)
{
    auto& grid = AddViewGrid(view, "_playersScroll", ViewGridTop::UnderSearchField);
    // Four cells of 240 with three gaps of 16 take 1008 across before padding, so count, cell
    // width and gap have to be changed together.
    grid.SetCrossCount(4);
    grid.SetCellSize({ 240.0f, 336.0f });
    grid.SetSpacing({ 16.0f, 24.0f });
    grid.SetPadding({ 24.0f, 20.0f, 24.0f, 40.0f });
    return grid;
}
}

CollectionsPlayersView::CollectionsPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _search(AddViewSearchField(*this)),
      _grid(AddGrid(*this)),
      _adapter(_grid, cards)
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

CollectionsPlayersView::~CollectionsPlayersView() = default;

// The dropdown is used at once and unchecked, so DropdownPanel must already be available from the
// UI manager when this runs.
void CollectionsPlayersView::Initialize()
{
    View::Initialize();
    _fullCardPanel = _ui.GetPanel<FullCardPanel>();
    _dropdown = _ui.GetPanel<DropdownPanel>();
    _allPlayersButton = &_dropdown->AddButton("_allPlayersButton", "ALL CARDS", "UI/cards");
    _notOwnedButton = &_dropdown->AddButton("_notOwnedButton", "NOT OWNED", "UI/lock");
    _ownedButton = &_dropdown->AddButton("_ownedButton", "OWNED", "UI/check");
    // This list only selects buttons; their order on screen comes from the dropdown's own list, so
    // reordering it here changes nothing.
    _dropdownButtons = { &_dropdown->MainMenuButton(), _allPlayersButton, _notOwnedButton, _ownedButton,
                         &_dropdown->ShareButton() };
}

void CollectionsPlayersView::Show(CollectionGroup group)
{
    _group = std::move(group);
    View::Show();
}

void CollectionsPlayersView::WhenShown()
{
    MiddleButton->ShowTitle(_group ? _group->Title() : std::string(), _group ? _group->CountText() : std::string());
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    RightButton->SetIcon("UI/filter");
    BindTopMenu(RightButton->GetButton(), [this] { _ui.ShowPanel(*_dropdown, _dropdownButtons); });
    BindChoice(*_allPlayersButton, CollectionGroup::Choice::All);
    BindChoice(*_notOwnedButton, CollectionGroup::Choice::NotOwned);
    BindChoice(*_ownedButton, CollectionGroup::Choice::Owned);
    Bindings() += _search.Changed.Subscribe([this](const std::string&) { ShowChosenCards(); });
    // Every showing starts from the whole group.
    _choice = CollectionGroup::Choice::All;
    // The choice is reset first, so that if clearing raises Changed, the handler already filters
    // with All and not with the last showing's choice.
    _search.Clear();
    if (_canUpdate && _group)
        GiveGrid(_group->Cards());
}

// Fills the grid itself because a GiveGrid call made before this point was dropped. The adapter's
// settings come before _canUpdate, so the first cards handed over are already shown with them.
void CollectionsPlayersView::WhenFirstShown()
{
    _adapter.ShowCount = true;
    // Owned and missing cards read apart at a glance.
    _adapter.Version = PlayersGridAdapter::GridVersion::Collection;
    _adapter.OnPlayerClickAction = [this](Player& player) { _ui.ShowPanel(*_fullCardPanel, player); };
    _canUpdate = true;
    if (_group)
        GiveGrid(_group->Cards());
}

void CollectionsPlayersView::BindChoice(Button& button, CollectionGroup::Choice choice)
{
    BindTopMenu(button, [this, choice] {
        _ui.HidePanel(*_dropdown);
        // The choice is stored, not just applied, because the next edit of the search text filters
        // with it again; the search text in turn survives a change of choice.
        _choice = choice;
        ShowChosenCards();
    });
}

void CollectionsPlayersView::ShowChosenCards()
{
    if (_group)
        GiveGrid(_group->Cards(_choice, NameSearch(_search.Value())));
}

void CollectionsPlayersView::GiveGrid(const std::vector<Player*>& players)
{
    if (!_canUpdate)
        return;
    // An empty result is handed over too, so that the previous cards disappear; only the scroll is
    // skipped for it.
    _adapter.SetItems(players);
    if (!players.empty())
        _grid.ScrollToTop();
}

}
