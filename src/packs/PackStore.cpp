/*
 * Sorts the catalogue into owned, for-sale and promo lists, turns each pack into a display entry,
 * and answers taps with an action for the view to carry out. UpdatePacks must run again after a
 * purchase, because the entries hold texts made at that moment. The entries and the remembered tap
 * point at the database's own packs, so those must stay in place while they are in use.
 */
#include "packs/PackStore.h"
#include "data/DatabaseManager.h"
#include "data/SettingsKeys.h"
#include "data/SpecialIds.h"
#include "economy/GameManager.h"
#include "core/NumberFormat.h"

#include <algorithm>

namespace korvel {

namespace {
enum class CostOrder { LowestFirst, HighestFirst };

// Equal costs keep the catalogue order.
void SortByCost(std::vector<StorePack*>& packs, CostOrder order)
{
    std::stable_sort(packs.begin(), packs.end(), [order](const StorePack* a, const StorePack* b) {
        return order == CostOrder::LowestFirst ? a->Cost < b->Cost : a->Cost > b->Cost;
    });
}

bool IsPromo(const StorePack& pack)
{
    return pack.IsPromo == "1";
}
}

PackStore::PackStore(DatabaseManager& database, GameManager& game, SettingsStore& settings)
    : _database(database), _game(game), _settings(settings)
{
}

void PackStore::UpdatePacks()
{
    std::vector<StorePack*> forSale;
    std::vector<StorePack*> owned;
    for (auto& pack : _database.StorePacks()) {
        // The two tests are independent: a pack with Cost 500 and Count 2 is listed both for sale
        // and as owned. A promo pack joins the owned list once its Count is above 0.
        if (!IsPromo(pack) && pack.Cost > 0)
            forSale.push_back(&pack);
        if (pack.Count > 0 || pack.Cost < 0)
            owned.push_back(&pack);
    }
    SortByCost(owned, CostOrder::HighestFirst);
    SortByCost(forSale, CostOrder::LowestFirst);

    auto entries = [this](const std::vector<StorePack*>& packs, bool myPack) {
        std::vector<StorePackEntry> made;
        made.reserve(packs.size());
        for (StorePack* pack : packs)
            made.push_back(MakeEntry(*pack, myPack));
        return made;
    };
    _savedStorePacks = entries(owned, true);
    _storePacks = entries(forSale, false);

    // Promo packs and the countdown depend on the day's values; without them the old promo entries
    // are dropped rather than left on show.
    if (_game.InternetUpdateDone()) {
        std::vector<StorePack*> promo(_database.PromoPacks().begin(), _database.PromoPacks().end());
        SortByCost(promo, CostOrder::LowestFirst);
        _promoPacks = entries(promo, false);
        // A stored hour of 15 gives "9h".
        _newPlayersText = "New promo packs in: " + std::to_string(HOURS_PER_DAY - Get(_settings, SettingsKeys::CURRENT_HOUR))
            + "h";
    } else {
        _promoPacks.clear();
        _newPlayersText = NO_INTERNET_CONNECTION;
    }
}

StorePackEntry PackStore::MakeEntry(StorePack& pack, bool myPack) const
{
    StorePackEntry entry { &pack, myPack, {}, {} };
    if (myPack) {
        // An owned pack with Count 0 is here for its negative Cost; unless it is the advertisement
        // pack, its count text stays empty.
        if (pack.Count > 0)
            entry.CountText = std::to_string(pack.Count);
        else if (pack.Id == SpecialIds::AD_PACK)
            entry.CountText = std::to_string(AdPacksLeft());
        return entry;
    }
    if (pack.Cost > 0)
        entry.CostText = GetFormatedInt(pack.Cost) + " <sprite=0>";
    if (IsPromo(pack))
        entry.CountText = std::to_string(PromoPacksLeft(pack));
    return entry;
}

int PackStore::AdPacksLeft() const
{
    return AD_PACKS_PER_DAY - Get(_settings, SettingsKeys::KORVEL_PACK_OPEN_NUM);
}

int PackStore::PromoPacksLeft(const StorePack& pack) const
{
    return pack.DailyCount - _database.SingleSavedStorePackBoughtCount(pack);
}

PackStoreAction PackStore::OnStorePackClick(StorePack& pack) const
{
    // Tested before the daily limit, so a sold-out promo pack the player cannot afford gives the
    // coin warning. A Cost of 0 or less is refused with the same text.
    if (!_game.HasEnoughCoins(pack.Cost) || pack.Cost <= 0)
        return { PackStoreAction::Kind::Warn, NOT_ENOUGH_COINS, &pack };
    if (IsPromo(pack) && PromoPacksLeft(pack) <= 0)
        return { PackStoreAction::Kind::Warn, NO_MORE_PROMO_PACKS, &pack };
    return { PackStoreAction::Kind::OpenBuyPanel, {}, &pack };
}

PackStoreAction PackStore::OnSavedStorePackClick(StorePack& pack)
{
    // Stored before the checks, because the view opens ClickedPack only later, when the
    // advertisement completes.
    _clickedPack = &pack;
    if (pack.Id != SpecialIds::AD_PACK)
        return { PackStoreAction::Kind::OpenPack, {}, &pack };
    // Without the day's values the day's count cannot be trusted, so the pack stays shut.
    if (!_game.InternetUpdateDone())
        return { PackStoreAction::Kind::Warn, NO_INTERNET, &pack };
    // With 3 a day, counts of 0 to 2 pass and 3 is refused.
    if (Get(_settings, SettingsKeys::KORVEL_PACK_OPEN_NUM) > AD_PACKS_PER_DAY - 1)
        return { PackStoreAction::Kind::Warn, COME_BACK_TOMORROW, &pack };
    return { PackStoreAction::Kind::ShowRewardedAd, {}, &pack };
}

}
