/*
 * Holds one order as a count and its total. A proposed step goes through LimitFor before
 * ChangeCount stores both values, and Buy rechecks the balance before applying the coins and packs
 * as one SaveChange.
 */
#include "packs/PackPurchase.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "core/NumberFormat.h"

namespace korvel {

PackPurchase::PackPurchase(DatabaseManager& database, GameManager& game, StorePack& pack)
    : _database(database), _game(game), _pack(pack), _packBuyCost(pack.Cost)
{
}

std::string PackPurchase::BuyText() const
{
    return FormatGrouped(static_cast<long long>(_packBuyCount) * _pack.Cost) + " <sprite=0>";
}

PackPurchase::CountLimit PackPurchase::LimitFor(int step) const
{
    const int count = _packBuyCount + step;
    if (count <= 0)
        return CountLimit::AtLeastOne;
    // The product is widened first, so a large count cannot overflow int. With 2,500 coins and a
    // Cost of 1,000, a count of 3 is refused.
    if (_game.Coins() < static_cast<long long>(count) * _pack.Cost)
        return CountLimit::Coins;
    if (_pack.IsPromo == "1" && _pack.DailyCount - _database.SingleSavedStorePackBoughtCount(_pack) < count)
        return CountLimit::PromoLeftToday;
    return CountLimit::None;
}

bool PackPurchase::ChangeCount(int step)
{
    if (LimitFor(step) != CountLimit::None)
        return false;
    _packBuyCount += step;
    _packBuyCost = static_cast<int>(static_cast<long long>(_packBuyCount) * _pack.Cost);
    return true;
}

bool PackPurchase::Buy()
{
    // The opening count of 1 never went through LimitFor, so the balance is tested here too.
    if (!_game.HasEnoughCoins(_packBuyCost))
        return false;
    _database.Apply(SaveChange().RemoveCoins(_packBuyCost).AddPacks(_pack, _packBuyCount));
    return true;
}

}
