/*
 * Adds up the pack's value card by card, marks duplicates, and decides from the stored pack count
 * whether an interstitial is shown. Show must come before the first CardEntered, since it resets
 * the sum.
 */
#include "packs/PackResults.h"
#include "club/TransferPrices.h"
#include "data/SettingsKeys.h"
#include "core/NumberFormat.h"

namespace korvel {

PackResults::PackResults(SettingsStore& settings) : _settings(settings) { }

void PackResults::Show(std::vector<Player*> players)
{
    _selectedPlayers = std::move(players);
    _packWorth = 0;
}

std::string PackResults::CardEntered(const Player& player)
{
    _packWorth += player.Value;
    return PackWorthText();
}

std::string PackResults::PackWorthText() const
{
    return GetFormatedInt(_packWorth);
}

std::string PackResults::DuplicateMark(const Player& player)
{
    if (player.SavedCount <= 1)
        return {};
    return "DUPLICATE\n" + TransferPrices::AmountText(TransferPrices::SellPrice(player));
}

bool PackResults::PackDoneGoBack(bool interstitialReady)
{
    // A count of 9 is not yet due; 10 is. Returning here leaves the count as it was.
    if (Get(_settings, SettingsKeys::TIMES_PLAYED) <= PACKS_BEFORE_INTERSTITIAL || !interstitialReady)
        return false;
    Set(_settings, SettingsKeys::TIMES_PLAYED, 0);
    return true;
}

}
