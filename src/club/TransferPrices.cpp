#include "club/TransferPrices.h"

#include "core/NumberFormat.h"
#include "data/Player.h"

namespace korvel {

namespace {
constexpr const char* COIN = " <sprite=0>";

// Whole coins, toward zero.
int RoundDown(double coins)
{
    return static_cast<int>(coins);
}
}

int TransferPrices::SellPrice(const Player& player)
{
    return RoundDown(SELL_PERCENT * static_cast<float>(player.Value));
}

float TransferPrices::SpareCopiesValue(const Player& player)
{
    return SELL_PERCENT * static_cast<float>(player.Value) * static_cast<float>(player.SavedCount - 1);
}

int TransferPrices::SpareCopiesPrice(const Player& player)
{
    return RoundDown(SpareCopiesValue(player));
}

int TransferPrices::SellAllSum(const std::vector<Player*>& players)
{
    // Each term as the entry works it out; the sum in double, so that a long list does not
    // lose the halves a float sum of large values would.
    double sum = 0.0;
    for (const Player* player : players)
        sum += SpareCopiesValue(*player);
    return RoundDown(sum);
}

std::string TransferPrices::EntryPriceText(int coins)
{
    return FormatGrouped(coins) + COIN;
}

std::string TransferPrices::AmountText(int coins)
{
    return GetFormatedInt(coins) + COIN;
}

}
