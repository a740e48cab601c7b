#pragma once
#include "club/CollectionGroup.h"
#include "ui/PlayersGridAdapter.h"
#include "ui/View.h"

#include <optional>
#include <vector>

namespace korvel {

class DropdownPanel;
class FullCardPanel;
class NameSearchField;
class RecyclingGrid;
struct PlayerControllerContext;

// The cards of one collection group, best first, with how many of them the player owns, as an
// album: a card not owned is half transparent. The dropdown narrows them to the cards owned or
// not owned, the search field to the names typed, both together. A tap on an owned card shows
// it large.
class CollectionsPlayersView : public View {
public:
    static constexpr const char* NAME = "CollectionsPlayersView";

    CollectionsPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~CollectionsPlayersView() override;

    // Opens a group as the collection has just counted it.
    void Show(CollectionGroup group);
    using View::Show;

    void Initialize() override;
    const std::optional<CollectionGroup>& Group() const { return _group; }
    const std::vector<Player*>& ShownPlayers() const { return _adapter.Items(); }
    NameSearchField& Search() { return _search; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    // The group's cards of the current choice that the search finds.
    void ShowChosenCards();
    void GiveGrid(const std::vector<Player*>& players);
    void BindChoice(Button& button, CollectionGroup::Choice choice);

    std::optional<CollectionGroup> _group;
    CollectionGroup::Choice _choice = CollectionGroup::Choice::All;
    NameSearchField& _search;
    RecyclingGrid& _grid;
    PlayersGridAdapter _adapter;
    bool _canUpdate = false;
    DropdownPanel* _dropdown = nullptr;
    FullCardPanel* _fullCardPanel = nullptr;
    Button* _allPlayersButton = nullptr;
    Button* _notOwnedButton = nullptr;
    Button* _ownedButton = nullptr;
    std::vector<Button*> _dropdownButtons;
};

}
