#pragma once
#include "club/PlayerFilters.h"
#include "core/Event.h"
#include "ui/Panel.h"
#include "ui/PlayersGridAdapter.h"

#include <string>
#include <vector>

namespace korvel {

class FilterPanel;
class NameSearchField;
class PlayerFilterRow;
class RecyclingGrid;
class RichText;
struct PlayerControllerContext;

// The picker of one owned card for a squad or challenge slot: the caller's candidates under a
// filter row and a search by name, opened filtered to the slot's position with no search. A tap on a card closes the panel and
// announces the card; the close button closes it without one.
class SelectPlayerPanel : public Panel {
public:
    static constexpr const char* NAME = "SelectPlayerPanel";
    static constexpr const char* NOTHING_FOUND = "No players match these filters";

    SelectPlayerPanel(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~SelectPlayerPanel() override;

    // Raised with the picked card, once the panel has been closed.
    Event<Player&> PlayerPicked;

    // Opened for a slot: its candidates, filtered to the slot's position code.
    void Show(const std::vector<Player*>& candidates, const std::string& positionCode);
    // Every filter back to "Default"; `showCount` switches the cards' count badges.
    void ResetAllFilters(bool showCount);

    void Initialize() override;
    const std::vector<Player*>& ShownPlayers() const { return _adapter.Items(); }
    NameSearchField& Search() { return _search; }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;

private:
    void RefreshPlayerList();
    void Picked(Player& player);

    PlayerFilters _filters;
    PlayerFilterRow& _filterRow;
    NameSearchField& _search;
    RecyclingGrid& _grid;
    PlayersGridAdapter _adapter;
    RichText& _emptyText;
    FilterPanel* _filterPanel = nullptr;
    bool _canUpdate = false;
};

}
