#pragma once
#include "club/MinMaxRange.h"
#include "club/PlayerFilters.h"

#include <string>
#include <vector>

namespace korvel {

// The sell list: the owned cards with a spare copy, under the filter row and the rating range
// (75 to 99 to begin with; the range panel never leaves it, so a card rated below 75 is never
// offered). Filters and range stay as the player left them for the whole run.
class TransferSellList {
public:
    // Every card of the catalogue.
    void SetCandidates(std::vector<Player*> cards) { _filters.SetCandidates(std::move(cards)); }
    PlayerFilters& Filters() { return _filters; }

    void SetMinMaxFilter(int minFilter, int maxFilter);
    int MinFilter() const { return _minFilter; }
    int MaxFilter() const { return _maxFilter; }

    // The cards every set filter lets through, rated within the range and owned more than
    // once, by Classworth, then Rating, highest first.
    std::vector<Player*> GetFilteredPlayerList() const;

    // "sell all: " and what selling every spare copy pays.
    static std::string SellAllText(int coins);

private:
    PlayerFilters _filters;
    int _minFilter = MinMaxRange::LOWEST_RATING;
    int _maxFilter = MinMaxRange::HIGHEST_RATING;
};

}
