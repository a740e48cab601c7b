#pragma once
#include "ui/PlayersGridAdapter.h"
#include "ui/View.h"

#include <vector>

namespace korvel {

class FullCardPanel;
class NameSearchField;
class RecyclingGrid;
struct PlayerControllerContext;

// The cards new to this season's content, best first; a tap shows the card large. The list is
// taken once, when the interface starts; the search field narrows it to the names typed.
class NewPlayersView : public View {
public:
    static constexpr const char* NAME = "NewPlayersView";
    static constexpr const char* TITLE = "NEW PLAYERS";

    NewPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~NewPlayersView() override;

    void Initialize() override;
    const std::vector<Player*>& Players() const { return _players; }
    const std::vector<Player*>& ShownPlayers() const { return _adapter.Items(); }
    NameSearchField& Search() { return _search; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void ShowFoundCards();

    PlayerControllerContext& _cards;
    std::vector<Player*> _players;
    NameSearchField& _search;
    RecyclingGrid& _grid;
    PlayersGridAdapter _adapter;
    bool _canUpdate = false;
    FullCardPanel* _fullCardPanel = nullptr;
};

}
