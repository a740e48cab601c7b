#pragma once
#include "data/StorePack.h"

#include <string>

namespace korvel {

class DatabaseManager;
class GameManager;

// The buy panel's order: how many packs of one kind, what they cost, and the purchase.
// The count never reaches what the balance cannot pay or what exceeds the promo packs left.
class PackPurchase {
public:
    // What keeps the count from moving on.
    enum class CountLimit { None, AtLeastOne, Coins, PromoLeftToday };

    // The panel is shown with `pack`: one pack at its Cost.
    PackPurchase(DatabaseManager& database, GameManager& game, StorePack& pack);

    StorePack& Pack() const { return _pack; }
    int Count() const { return _packBuyCount; }
    int Cost() const { return _packBuyCost; }
    // The count text and the buy text ("2,000 <sprite=0>") for the current count.
    std::string CountText() const { return std::to_string(_packBuyCount); }
    std::string BuyText() const;

    // What stops a change of the count by `step`: a count not above 0, a cost above the
    // balance, more than the promo packs left today; None when nothing does.
    CountLimit LimitFor(int step) const;
    // Changes the count by `step`; false, and nothing changes, when something stops it.
    bool ChangeCount(int step);

    // Takes the coins and gives the packs in one transaction over the settings store and the
    // save, so a crash can never take the coins without the packs. False, and nothing
    // changes, if the balance no longer covers the order.
    bool Buy();

private:
    DatabaseManager& _database;
    GameManager& _game;
    StorePack& _pack;
    int _packBuyCount = 1;
    int _packBuyCost;
};

}
