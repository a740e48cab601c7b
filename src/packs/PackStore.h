#pragma once
#include "data/StorePack.h"
#include "packs/PackStoreAction.h"
#include "packs/StorePackEntry.h"
#include "services/SettingsStore.h"

#include <string>
#include <vector>

namespace korvel {

class DatabaseManager;
class GameManager;

// The pack store's lists, badges and refusals. PackStoreView shows what this builds and
// carries out the actions its taps return.
class PackStore {
public:
    static constexpr int AD_PACKS_PER_DAY = 3;
    static constexpr int HOURS_PER_DAY = 24;

    static constexpr const char* NOT_ENOUGH_COINS = "You don't have enough coins!";
    static constexpr const char* NO_MORE_PROMO_PACKS = "No more selected promo pack available!";
    static constexpr const char* NO_INTERNET = "No internet!";
    static constexpr const char* COME_BACK_TOMORROW = "Come back tomorrow!";
    static constexpr const char* AD_NOT_READY = "Ad not ready, try a bit later!";
    static constexpr const char* NO_INTERNET_CONNECTION = "No internet connection!";

    PackStore(DatabaseManager& database, GameManager& game, SettingsStore& settings);

    // Rebuilds the three lists and the text under the promo list from the catalogue as it
    // stands (when the store is shown and after every purchase).
    void UpdatePacks();

    // Owned packs (Count above 0, or the always-offered packs with a negative Cost), by Cost
    // from highest to lowest.
    const std::vector<StorePackEntry>& SavedStorePacks() const { return _savedStorePacks; }
    // Packs for sale (not promo, Cost above 0), by Cost from lowest to highest.
    const std::vector<StorePackEntry>& StorePacks() const { return _storePacks; }
    // The day's promo packs by Cost from lowest to highest; empty without the day's values.
    const std::vector<StorePackEntry>& PromoPacks() const { return _promoPacks; }
    // "New promo packs in: 9h", or "No internet connection!" without the day's values.
    const std::string& NewPlayersText() const { return _newPlayersText; }

    // The entry StorePackButton.SetStorePack(pack, myPack) shows.
    StorePackEntry MakeEntry(StorePack& pack, bool myPack) const;

    // A tap on a pack for sale: a refusal or the buy panel.
    PackStoreAction OnStorePackClick(StorePack& pack) const;
    // A tap on an owned pack: remembers it, then a refusal, the rewarded advertisement (the
    // advertisement pack) or the opening view.
    PackStoreAction OnSavedStorePackClick(StorePack& pack);
    // The owned pack last tapped; the one to open once a rewarded advertisement was watched
    // to the end while the store is shown.
    StorePack* ClickedPack() const { return _clickedPack; }

    // Advertisement packs still to open today.
    int AdPacksLeft() const;
    // Promo packs of this kind still to buy today.
    int PromoPacksLeft(const StorePack& pack) const;

private:
    DatabaseManager& _database;
    GameManager& _game;
    SettingsStore& _settings;
    std::vector<StorePackEntry> _savedStorePacks;
    std::vector<StorePackEntry> _storePacks;
    std::vector<StorePackEntry> _promoPacks;
    std::string _newPlayersText;
    StorePack* _clickedPack = nullptr;
};

}
