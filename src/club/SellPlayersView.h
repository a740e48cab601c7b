#pragma once
#include "club/TransferButtonController.h"
#include "club/TransferMarket.h"
#include "club/TransferSellList.h"
#include "engine/TweenHandle.h"
#include "ui/View.h"

#include <vector>

namespace korvel {

class MinMaxPanel;
class PlayerFilterRow;
class NameSearchField;
class RecyclingGrid;
class RichText;
class TransferPlayerPanel;
struct PlayerControllerContext;

// The sell list: the owned cards with spare copies, under the filter row and the rating
// range, each priced at what all its spare copies fetch. A tap sells one spare copy through
// the confirmation; "sell all" sells every spare copy listed at once.
class SellPlayersView : public View {
public:
    static constexpr const char* NAME = "SellPlayersView";
    static constexpr const char* TITLE = "QUICK SELL";
    static constexpr const char* NOTHING_FOUND = "No spare copies match these filters\nOnly cards rated 75 or more are sold here";
    static constexpr const char* NO_DUPLICATES = "No duplicate players!";
    static constexpr float DISABLED_OPACITY = 0.5f;
    static constexpr double COUNT_SECONDS = 0.3;

    SellPlayersView(std::string name, UIManager& ui, PlayerControllerContext& cards, const AchievementsManager& achievements);
    ~SellPlayersView() override;

    void Initialize() override;
    // Rebuilds the list and the sell-all amount; scrolls to the top only when asked and
    // something is listed.
    void RefreshPlayerScroll(bool shouldScroll);
    // The rating range panel's choice.
    void SetMinMaxFilter(int minFilter, int maxFilter);

    const std::vector<Player*>& ShownPlayers() const { return _adapter.Items(); }

protected:
    void WhenShown() override;
    void WhenFirstShown() override;
    void OnShown() override;

private:
    // Sells every spare copy of the cards listed now.
    void SellAll();
    void WriteSellAll(const std::vector<Player*>& listed);

    PlayerControllerContext& _cards;
    TransferSellList _list;
    TransferMarket _market;
    PlayerFilterRow& _filterRow;
    Button& _minMaxButton;
    RichText& _minText;
    RichText& _maxText;
    Button& _sellAllButton;
    RichText& _sellAllText;
    NameSearchField& _search;
    RecyclingGrid& _grid;
    TransferGrid _adapter;
    RichText& _emptyText;
    TransferPlayerPanel* _transferPanel = nullptr;
    MinMaxPanel* _minMaxPanel = nullptr;
    bool _canUpdate = false;
    int _sellAllShown = 0;
    TweenHandle _sellAllCount;
};

}
