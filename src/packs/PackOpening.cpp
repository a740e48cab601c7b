#include "packs/PackOpening.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "data/SpecialIds.h"
#include "core/NumberFormat.h"
#include "progress/AchievementsManager.h"

namespace korvel {

namespace {
constexpr const char* FREE_PACK_COUNTER = "FreePackOpenNum";
constexpr const char* SPECIAL_PACK_COUNTER = "SpecialPackOpenNum";
}

PackOpening::PackOpening(DatabaseManager& database, AchievementsManager& achievements, SettingsStore& settings)
    : _database(database), _achievements(achievements), _settings(settings)
{
}

void PackOpening::Show(StorePack& pack)
{
    // Joins the settings store to the save now, off the tap that first saves (its key was
    // derived at start, so this is an open of a few milliseconds).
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

    SaveChange change;
    change.AddCards(_playersInPack);
    if (adPack) {
        change.Add(SettingsKeys::KORVEL_PACK_OPEN_NUM, 1);
        change.Set(SettingsKeys::KORVEL_PACK_OPEN_DAY, Get(_settings, SettingsKeys::DATE_OF_WEEK));
    } else {
        // Advertisement packs do not count towards the interstitial.
        change.Add(SettingsKeys::TIMES_PLAYED, 1);
    }
    if (freePack) {
        change.AddCoins(FREE_PACK_COINS);
        _achievements.SetAchievementCounter(FREE_PACK_COUNTER, 1, change);
    } else {
        _achievements.SetAchievementCounter(SPECIAL_PACK_COUNTER, 1, change);
        if (!adPack)
            change.UsePack(_storePack->Id);
    }
    _database.Apply(change);
    _opened = true;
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
