#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// A pack of the content (the free and the advertisement packs have fixed ids, SpecialIds);
// Count and BoughtCount come from the save database.
struct StorePack {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string PackImg;
    int PlayerCount = 0;
    std::string OverrideQuality;
    std::string OverrideRating;
    int Cost = 0;
    std::string QualityOdds;
    std::string AllNation;
    std::string AllPosition;
    std::string AllLeague;
    std::string TextPos;
    std::string TextColor;
    std::string IsPromo;
    int DailyCount = 0;
    int Count = 0;
    int BoughtCount = 0;

    // Copies the content properties (Id to DailyCount), not the two counters.
    void SetStorePackValues(const StorePack& pack);
    std::string ImageKey() const { return "Packs/pack" + PackImg; }

    static const RowMapping<StorePack>& Mapping();
};

}
