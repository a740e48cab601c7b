#include "packs/PackOpening.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "data/SpecialIds.h"
#include "economy/GameManager.h"
#include "core/NumberFormat.h"
#include "progress/AchievementsManager.h"

namespace korvel {

namespace {
constexpr const char* FREE_PACK_COUNTER = "FreePackOpenNum";
constexpr const char* SPECIAL_PACK_COUNTER = "SpecialPackOpenNum";
}

PackOpening::PackOpening(DatabaseManager& database, GameManager& game, AchievementsManager& achievements, SettingsStore& settings)
    : _database(database), _game(game), _achievements(achievements), _settings(settings)
{
}

void PackOpening::Show(StorePack& pack)
{
    // Pays the one-off cost of joining the settings store to the save now, not at the tap.
    _database.AttachSettingsStore();
    _storePack = &pack;
    _opened = false;
    _playersInPack = _database.GetPlayersFromPack(pack);
    _bestPlayer = SelectBestPlayer(_playersInPack);
    // Nothing is saved yet, so a card never owned still has no copy.
    _bestPlayerIsNew = _bestPlayer && _bestPlayer->SavedCount == 0;
    const PlayerQuality* quality = _bestPlayer ? _database.GetPlayerQuality(_bestPlayer->ClassId) : nullptr;
    _particleVersion = quality ? quality->ParticleVersion : "0";
}

Player* PackOpening::SelectBestPlayer(const std::vector<Player*>& players)
{
    Player* best = nullptr;
    for (Player* player : players) {
        if (!best || player->Classworth > best->Classworth
            || (player->Classworth == best->Classworth && player->Rating > best->Rating))
            best = player;
    }
    return best;
}

bool PackOpening::PackClick()
{
    if (!_storePack || _opened)
        return false;
    const bool freePack = _storePack->Id == SpecialIds::FREE_PACK;
    const bool adPack = _storePack->Id == SpecialIds::AD_PACK;

    DatabaseManager::SettingsValues settingsValues;
    if (adPack) {
        settingsValues.emplace_back(SettingsKeys::KORVEL_PACK_OPEN_NUM, Get(_settings, SettingsKeys::KORVEL_PACK_OPEN_NUM) + 1);
        settingsValues.emplace_back(SettingsKeys::KORVEL_PACK_OPEN_DAY, Get(_settings, SettingsKeys::DATE_OF_WEEK));
    } else {
        // Advertisement packs do not count towards the interstitial.
        settingsValues.emplace_back(SettingsKeys::TIMES_PLAYED, Get(_settings, SettingsKeys::TIMES_PLAYED) + 1);
    }
    if (freePack)
        settingsValues.emplace_back(SettingsKeys::COINS, _game.Coins() + FREE_PACK_COINS);
    const std::string usedPack = freePack || adPack ? std::string() : _storePack->Id;
    _database.SavePackOpening(_playersInPack, usedPack, settingsValues);
    _opened = true;

    if (freePack) {
        // The stored balance already includes the coins; this writes the same value again and
        // brings the balance in memory and the top menu up to date.
        _game.AddCoins(FREE_PACK_COINS);
        _achievements.SetAchievementCounter(FREE_PACK_COUNTER, 1);
    } else {
        _achievements.SetAchievementCounter(SPECIAL_PACK_COUNTER, 1);
    }
    return true;
}

bool PackOpening::RememberOpeningView() const
{
    return _storePack && (_storePack->Count > 0 || _storePack->Id == SpecialIds::FREE_PACK);
}

std::string PackOpening::CoinsBannerText()
{
    return "+" + GetFormatedInt(FREE_PACK_COINS) + " <sprite=0>";
}

}
