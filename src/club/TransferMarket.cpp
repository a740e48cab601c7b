/*
 * Turns each trade into one SaveChange holding the counter, coins and copies, and applies it once.
 * The checks come before the change is built, so a refused trade leaves the save alone and returns
 * its reason.
 */
#include "club/TransferMarket.h"

#include "club/TransferPrices.h"
#include "data/DatabaseManager.h"
#include "economy/GameManager.h"
#include "progress/AchievementsManager.h"

namespace korvel {

TransferMarket::TransferMarket(DatabaseManager& database, const GameManager& game, const AchievementsManager& achievements)
    : _database(database), _game(game), _achievements(achievements)
{
}

TransferMarket::Outcome TransferMarket::Buy(const Player& player)
{
    // The list checks the balance when the card is tapped; this keeps a second tap or a
    // balance changed meanwhile from taking the coins below zero.
    if (!_game.HasEnoughCoins(player.Value))
        return Outcome::NotEnoughCoins;
    SaveChange change;
    _achievements.SetAchievementCounter(BUY_COUNTER, 1, change);
    change.RemoveCoins(player.Value).AddCard(player);
    _database.Apply(change);
    return Outcome::Done;
}

TransferMarket::Outcome TransferMarket::SellOne(const Player& player)
{
    // One copy must stay, so a card needs at least two to sell one.
    if (player.SavedCount <= 1)
        return Outcome::NoSpareCopy;
    SaveChange change;
    _achievements.SetAchievementCounter(SELL_COUNTER, 1, change);
    change.AddCoins(TransferPrices::SellPrice(player)).RemoveCard(player);
    _database.Apply(change);
    return Outcome::Done;
}

TransferMarket::Outcome TransferMarket::SellAll(const std::vector<Player*>& listed)
{
    std::vector<Player*> sold;
    // A card with no copies would add a negative price to the sum, and setting its count to 1
    // would give one away.
    for (Player* player : listed)
        if (player->SavedCount > 1)
            sold.push_back(player);
    if (sold.empty())
        return Outcome::NoSpareCopy;
    SaveChange change;
    _achievements.SetAchievementCounter(SELL_COUNTER, static_cast<int>(sold.size()), change);
    // Reads the copies as they stand before Apply brings them down to one. Cards with 3 and 2
    // copies are paid for as three spares but add 2 to the counter.
    change.AddCoins(TransferPrices::SellAllSum(sold));
    for (const Player* player : sold)
        change.SetCardCount(*player, 1);
    _database.Apply(change);
    return Outcome::Done;
}

}
