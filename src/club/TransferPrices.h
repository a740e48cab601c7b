#pragma once
#include <string>
#include <vector>

namespace korvel {

struct Player;

// What the transfer market pays and asks. A spare copy sells for a tenth of the card's Value,
// worked out in single precision and rounded down to whole coins only where the coins are
// paid: once for one copy, once for the whole of a sell-all.
class TransferPrices {
public:
    static constexpr float SELL_PERCENT = 0.1f;
    // The transfer grids' actions: the buy list's, and the sell list's (any other text).
    static constexpr const char* BUY = "buy";
    static constexpr const char* SELL = "sell";

    // What selling one copy pays.
    static int SellPrice(const Player& player);
    // Every copy beyond the one kept, unrounded.
    static float SpareCopiesValue(const Player& player);
    // What a sell list entry shows: its spare copies' value, rounded down.
    static int SpareCopiesPrice(const Player& player);
    // What selling every spare copy of the listed cards pays: their values summed, rounded
    // down once (two cards worth 1.5 each pay 3, not 2).
    static int SellAllSum(const std::vector<Player*>& players);

    // An entry's price: the "0,0" pattern (05, 2,500) and the coin.
    static std::string EntryPriceText(int coins);
    // The panel's and the sell-all's amount: plain below 10, "0,0" above, and the coin.
    static std::string AmountText(int coins);
};

}
