#pragma once
#include "club/TransferBuyList.h"
#include "club/TransferButtonController.h"
#include "ui/View.h"

#include <vector>

namespace korvel {

class Image;
class PlayerFilterRow;
class NameSearchField;
class RecyclingGrid;
class RichText;
class TransferPlayerPanel;
struct PlayerControllerContext;

// The buy list: the day's transfer list under the filter row and the "what I can afford"
// switch, with the hours left until tomorrow's list. A tap on a card the balance pays for
// opens the confirmation; on any other it says the coins are missing.
class BuyPlayersView : public View {
public:
    static constexpr const char* NAME = "BuyPlayersView";
    static constexpr const char* TITLE = "TRANSFERS";
    static constexpr const char* NOTHING_FOUND = "No players match these filters";
    static constexpr const char* NOTHING_AFFORDABLE = "No player you can afford matches these filters";

    BuyPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards);
    ~BuyPlayersView() override;

    void Initialize() override;
    // Rebuilds the list; scrolls to the top only when asked and something is listed.
    void RefreshPlayerScroll(bool shouldScroll);

    const std::vector<Player*>& ShownPlayers() const { return _adapter.Items(); }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;
    void OnShown() override;

private:
    void EntryClicked(TransferButtonController& entry);
    void ToggleCostFilter();
    void DrawCostButton();

    PlayerControllerContext& _cards;
    TransferBuyList _list;
    PlayerFilterRow& _filterRow;
    Button& _costButton;
    Image& _costIcon;
    RichText& _newPlayersText;
    NameSearchField& _search;
    RecyclingGrid& _grid;
    TransferGrid _adapter;
    RichText& _emptyText;
    TransferPlayerPanel* _transferPanel = nullptr;
    bool _canUpdate = false;
};

}
