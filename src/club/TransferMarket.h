#pragma once
#include <vector>

namespace korvel {

class AchievementsManager;
class DatabaseManager;
class GameManager;
struct Player;

// The transfer market's trades. Each moves the coins, the copies and its achievement counter
// in one change of the save, so a crash never takes the coins without the card or pays for a
// copy that is still owned.
class TransferMarket {
public:
    static constexpr const char* BUY_COUNTER = "BuyPlayerNum";
    static constexpr const char* SELL_COUNTER = "SellPlayerNum";

    enum class Outcome {
        Done,
        // Buying would take the balance below zero: nothing changes.
        NotEnoughCoins,
        // The card has no copy beyond the one kept (sell), or no listed card has (sell all).
        NoSpareCopy,
    };

    TransferMarket(DatabaseManager& database, const GameManager& game, const AchievementsManager& achievements);

    // One copy for its Value in coins, and "BuyPlayerNum" + 1.
    Outcome Buy(const Player& player);
    // One spare copy for a tenth of its Value, rounded down, and "SellPlayerNum" + 1.
    Outcome SellOne(const Player& player);
    // Every listed card down to one copy for the one rounded-down sum of their spare copies,
    // and "SellPlayerNum" + the number of cards (not copies). Cards without a spare copy are
    // left out.
    Outcome SellAll(const std::vector<Player*>& listed);

private:
    DatabaseManager& _database;
    const GameManager& _game;
    const AchievementsManager& _achievements;
};

}
