/*
 * Lists the groups of one category, lets the dropdown change the category or narrow the clubs to a
 * league, and opens a tapped group in CollectionsPlayersView. _selectedCategory, _groups and
 * _leagueName describe the same list and have to change together. Show with a category fills them
 * before the base class shows the view, because WhenShown builds the title and picks the
 * dropdown's buttons from them. The plain Show leaves them alone, which is how coming back keeps a
 * league's clubs on screen.
 */
#include "club/CollectionsSelectionView.h"

#include "club/CollectionsPlayersView.h"
#include "club/DropdownPanel.h"
#include "club/FilterPanel.h"
#include "club/ViewGrid.h"
#include "data/DatabaseManager.h"
#include "engine/RecyclingGrid.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/TopMenuObjectRight.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
RecyclingGrid& AddGrid(Node& view)
{
    auto& grid = AddViewGrid(view, "_selectionScroll");
    grid.SetCrossCount(3);
    // The cell takes its size from SelectionController, so a change to the entry's size carries
    // over to the grid.
    grid.SetCellSize({ SelectionController::WIDTH, SelectionController::HEIGHT });
    grid.SetSpacing({ 30.0f, 30.0f });
    grid.SetPadding({ 30.0f, 20.0f, 30.0f, 40.0f });
    return grid;
}
}

CollectionsSelectionView::CollectionsSelectionView(std::string name, UIManager& ui, DatabaseManager& database,
                                                   ImageLibrary& images)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _collection(database),
      _grid(AddGrid(*this)),
      _adapter(_grid, [&images, &database](Node& grid) -> SelectionController& {
          // Both services are captured by reference and used whenever the adapter makes an entry,
          // so they must outlive it.
          return grid.Add<SelectionController>("group", images, database);
      })
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
    RightButton = &topMenu.Right();
}

CollectionsSelectionView::~CollectionsSelectionView() = default;

void CollectionsSelectionView::Initialize()
{
    View::Initialize();
    _filterPanel = _ui.GetPanel<FilterPanel>();
    _dropdown = _ui.GetPanel<DropdownPanel>();
    _cardsCategoryButton = &_dropdown->AddButton("_cardsCategoryButton", "CARDS", "UI/cards");
    _nationsCategoryButton = &_dropdown->AddButton("_nationsCategoryButton", "NATIONS", "UI/online");
    _clubsCategoryButton = &_dropdown->AddButton("_clubsCategoryButton", "CLUBS", "UI/squad");
    _leagueFilterButton = &_dropdown->AddButton("_leagueFilterButton", "BY LEAGUE", "UI/filter");
    _allClubsButton = &_dropdown->AddButton("_allClubsButton", "ALL CLUBS", "UI/refresh");
    // Cards and nations share this list with the category buttons; clubs get the one below, with
    // the league buttons in their place.
    _dropdownButtons = { &_dropdown->MainMenuButton(), _cardsCategoryButton, _nationsCategoryButton, _clubsCategoryButton,
                         &_dropdown->ShareButton() };
    _dropdownClubsButtons = { &_dropdown->MainMenuButton(), _leagueFilterButton, _allClubsButton, &_dropdown->ShareButton() };
}

void CollectionsSelectionView::Show(const std::string& category)
{
    // For an unknown category the whole block is skipped, so the title, league and list still
    // belong together when the view opens.
    if (auto groups = _collection.Groups(category)) {
        _selectedCategory = category;
        _groups = std::move(*groups);
        _leagueName.clear();
        GiveGrid();
    }
    View::Show();
}

void CollectionsSelectionView::WhenShown()
{
    MiddleButton->ShowTitle(_selectedCategory, _leagueName);
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    RightButton->SetIcon("UI/filter");
    // A copy taken at showing is enough: the league handlers below replace the clubs listed but
    // never the category.
    const bool clubs = _selectedCategory == Collection::CLUBS;
    BindTopMenu(RightButton->GetButton(),
                [this, clubs] { _ui.ShowPanel(*_dropdown, clubs ? _dropdownClubsButtons : _dropdownButtons); });
    BindTopMenu(*_leagueFilterButton, [this] {
        _ui.HidePanel(*_dropdown);
        // This text has to match the Identifier that LeaguePicked tests.
        _ui.ShowPanel(*_filterPanel, std::string("Leagues"));
    });
    BindTopMenu(*_allClubsButton, [this] {
        _ui.HidePanel(*_dropdown);
        // Asking for the category again both lifts the league filter and recounts the clubs. The
        // view is not shown anew here, so the title and the grid are updated by hand.
        if (auto groups = _collection.Groups(Collection::CLUBS)) {
            _groups = std::move(*groups);
            _leagueName.clear();
            MiddleButton->ShowTitle(_selectedCategory, _leagueName);
            GiveGrid();
        }
    });
    BindTopMenu(*_cardsCategoryButton, [this] { SwitchCategory(Collection::CARDS); });
    BindTopMenu(*_nationsCategoryButton, [this] { SwitchCategory(Collection::NATIONS); });
    BindTopMenu(*_clubsCategoryButton, [this] { SwitchCategory(Collection::CLUBS); });
    Bindings() += _filterPanel->SelectionPicked.Subscribe([this](const BaseClass& record) { LeaguePicked(record); });
}

void CollectionsSelectionView::WhenFirstShown()
{
    _adapter.OnSelectionClickAction = [this](const BaseClass& record) { GroupClicked(record); };
    _canUpdate = true;
    // Gives the grid the groups that Show stored while _canUpdate was still false.
    GiveGrid();
}

void CollectionsSelectionView::GiveGrid()
{
    if (!_canUpdate)
        return;
    _adapter.SetItems(_groups);
    if (!_groups.empty())
        _grid.ScrollToTop();
}

// The dropdown is closed first, since it would otherwise stay open over the new category with the
// old category's buttons.
void CollectionsSelectionView::SwitchCategory(const char* category)
{
    _ui.HidePanel(*_dropdown);
    _ui.ShowView(*this, std::string(category), false);
}

void CollectionsSelectionView::LeaguePicked(const BaseClass& record)
{
    // Picks of another kind are ignored, and so is a league picked outside the clubs category,
    // where it would put clubs under the wrong title.
    if (record.Identifier != "Leagues" || _selectedCategory != Collection::CLUBS)
        return;
    // Works from the counts of the last recount. A league without clubs that have cards gives an
    // empty list, still titled with the league's name.
    _groups = _collection.ClubsOfLeague(record.Id);
    _leagueName = record.Name;
    MiddleButton->ShowTitle(_selectedCategory, _leagueName);
    GiveGrid();
}

void CollectionsSelectionView::GroupClicked(const BaseClass& record)
{
    // The cards are gathered and counted at the tap, so the group opens with current numbers even
    // if this list was built earlier.
    if (auto group = _collection.OpenGroup(_selectedCategory, record.Id))
        _ui.ShowView<CollectionsPlayersView>(std::move(*group), true);
}

}
