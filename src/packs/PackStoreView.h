#pragma once
#include "core/Subscription.h"
#include "packs/PackStore.h"
#include "ui/View.h"

#include <string>
#include <vector>

namespace korvel {

class Advertising;
class PackBuyPanel;
class PackList;
class RichText;
class ScrollArea;

// The pack store: the packs the player owns (a tap opens one), the packs for sale and the
// day's promo packs (a tap offers them in the buy panel), each in a list that scrolls
// sideways, its next entry partly shown and faded where more lie beyond the edge. Entries are addressed as _myPacksScroll/[0],
// _storePacksScroll/[0] and _promoPacksScroll/[0]; _newPlayersText runs under the promo list.
class PackStoreView : public View {
public:
    static constexpr const char* NAME = "PackStoreView";

    PackStoreView(std::string name, UIManager& ui, DatabaseManager& database, GameManager& game, SettingsStore& settings,
                  Advertising& ads);

    // Finds the buy panel.
    void Initialize() override;
    // Destroys every entry and builds the three lists again from the catalogue.
    void UpdatePacks();

protected:
    void WhenShown() override;
    void WhenHidden() override;

private:
    void DestroyEntries();
    void Fill(ScrollArea& list, const std::vector<StorePackEntry>& entries);
    void Carry(const PackStoreAction& action);
    void Warn(const std::string& message);

    PackStore _store;
    Advertising& _ads;
    PackList& _myPacksScroll;
    PackList& _storePacksScroll;
    PackList& _promoPacksScroll;
    RichText& _newPlayersText;
    PackBuyPanel* _packBuyPanel = nullptr;
    // The entries' taps; they go with the entries.
    SubscriptionSet _entryBindings;
};

}
