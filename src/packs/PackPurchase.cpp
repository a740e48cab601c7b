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

bool PackPurchase::ChangeCount(int step)
{
    const int count = _packBuyCount + step;
    if (count <= 0)
        return false;
    const long long cost = static_cast<long long>(count) * _pack.Cost;
    if (_game.Coins() < cost)
        return false;
    if (_pack.IsPromo == "1" && _pack.DailyCount - _database.SingleSavedStorePackBoughtCount(_pack) < count)
        return false;
    _packBuyCount = count;
    _packBuyCost = static_cast<int>(cost);
    return true;
}

bool PackPurchase::Buy()
{
    if (!_game.HasEnoughCoins(_packBuyCost))
        return false;
    _database.Apply(SaveChange().RemoveCoins(_packBuyCost).AddPacks(_pack, _packBuyCount));
    return true;
}

}
