/*
 * Shows one fixed list of cards in a grid and narrows it by name. Initialize takes the list,
 * WhenFirstShown hands it to the adapter, and each later showing starts from the whole list again.
 * Edits in the search field arrive through a subscription made in WhenShown and lead to
 * ShowFoundCards, which filters _players without changing it.
 */
#include "club/NewPlayersView.h"

#include "club/Collection.h"
#include "club/FullCardPanel.h"
#include "club/NameSearch.h"
#include "club/NameSearchField.h"
#include "club/ViewGrid.h"
#include "engine/RecyclingGrid.h"
#include "ui/PlayerControllerContext.h"
#include "ui/TopMenuController.h"
#include "ui/TopMenuObjectLeft.h"
#include "ui/TopMenuObjectMiddle.h"
#include "ui/UIManager.h"

namespace korvel {

namespace {
// Three large cards a line: the new cards are the season's showcase.
RecyclingGrid& AddGrid(Node& view)
{
    auto& grid = AddViewGrid(view, "_playersScroll", ViewGridTop::UnderSearchField);
    // Three cells of 320, two gaps of 20 and 60 of side padding come to 1060 across.
    grid.SetCrossCount(3);
    grid.SetCellSize({ 320.0f, 448.0f });
    grid.SetSpacing({ 20.0f, 30.0f });
    grid.SetPadding({ 30.0f, 20.0f, 30.0f, 40.0f });
    return grid;
}
}

NewPlayersView::NewPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards)
    : View(std::move(name), ui, Setup { FadeInAnimation(), true }),
      _cards(cards),
      _search(AddViewSearchField(*this)),
      _grid(AddGrid(*this)),
      _adapter(_grid, cards)
{
    TopMenuController& topMenu = ui.TopMenu();
    LeftButton = &topMenu.Left();
    MiddleButton = &topMenu.Middle();
}

NewPlayersView::~NewPlayersView() = default;

void NewPlayersView::Initialize()
{
    View::Initialize();
    _fullCardPanel = _ui.GetPanel<FullCardPanel>();
    _players = Collection(_cards.Database).NewPlayers();
}

void NewPlayersView::WhenShown()
{
    MiddleButton->ShowTitle(TITLE, std::to_string(_players.size()) + " cards this season");
    BindTopMenu(LeftButton->GetButton(), [this] { _ui.ShowPreviousView(); });
    Bindings() += _search.Changed.Subscribe([this](const std::string&) { ShowFoundCards(); });
    // Every showing starts from the whole list.
    if (!_search.Value().empty()) {
        // Clear raises no event, so the subscription above does not run and the list has to be
        // rebuilt by hand.
        _search.Clear();
        ShowFoundCards();
    }
    // This stays false until WhenFirstShown has given the adapter its items; before that there is
    // nothing to scroll or redraw.
    if (_canUpdate) {
        _grid.ScrollToTop();
        _adapter.Redraw();
    }
}

void NewPlayersView::WhenFirstShown()
{
    // The panel is looked up in Initialize, which must have run before a card can be tapped.
    _adapter.OnPlayerClickAction = [this](Player& player) { _ui.ShowPanel(*_fullCardPanel, player); };
    _adapter.SetItems(_players);
    _canUpdate = true;
}

void NewPlayersView::ShowFoundCards()
{
    if (!_canUpdate)
        return;
    const NameSearch search(_search.Value());
    std::vector<Player*> found;
    // Matches keep their order from _players, so no second sort is needed. With no match the grid
    // is emptied and its scroll position is left alone.
    for (Player* card : _players)
        if (search.Matches(card->Name))
            found.push_back(card);
    _adapter.SetItems(found);
    if (!found.empty())
        _grid.ScrollToTop();
}

}
