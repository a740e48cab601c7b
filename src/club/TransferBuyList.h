#pragma once
#include "club/PlayerFilters.h"

#include <string>
#include <vector>

namespace korvel {

class GameManager;

// The buy list: the day's transfer list under the filter row and the cost filter, which keeps
// only what the balance pays for. Filters stay as the player left them for the whole run.
class TransferBuyList {
public:
    static constexpr const char* COST_DEFAULT = "Default";
    static constexpr const char* COST_COINS = "Coins";
    static constexpr const char* NOT_ENOUGH_COINS = "You don't have enough coins!";
    static constexpr int HOURS_PER_DAY = 24;

    explicit TransferBuyList(const GameManager& game);

    // The day's transfer list, fixed for the run.
    void SetCandidates(std::vector<Player*> transferPlayers) { _filters.SetCandidates(std::move(transferPlayers)); }
    PlayerFilters& Filters() { return _filters; }

    const std::string& CostFilter() const { return _costFilter; }
    // "Default" <-> "Coins".
    void ToggleCostFilter();
    // The cost button's icon: "Cost/" + the cost filter.
    std::string CostIcon() const { return std::string("Cost/") + _costFilter; }

    // The cards every set filter lets through, by Classworth, then Rating, highest first.
    std::vector<Player*> GetFilteredPlayerList() const;
    bool CanAfford(const Player& player) const;

    // "New players in: 24h" at hour 0, "... 1h" at hour 23.
    static std::string CountdownText(int currentHour);

private:
    const GameManager& _game;
    PlayerFilters _filters;
    std::string _costFilter = COST_DEFAULT;
};

}
