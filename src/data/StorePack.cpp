/*
 * Refreshes a pack's content without losing its two save counters, and ties the content fields to
 * the column names they are read by.
 */
#include "data/StorePack.h"

namespace korvel {

void StorePack::SetStorePackValues(const StorePack& pack)
{
    // The assignment below copies the whole struct, counters included, so both are kept here and
    // put back after it. A further field that comes from the save would need the same.
    const int count = Count;
    const int boughtCount = BoughtCount;
    *this = pack;
    Count = count;
    BoughtCount = boughtCount;
}

const RowMapping<StorePack>& StorePack::Mapping()
{
    // Built on the first call and shared by later ones. Count and BoughtCount have no column here.
    static const RowMapping<StorePack> mapping = [] {
        RowMapping<StorePack> m;
        m.Text("Id", &StorePack::Id)
            .Text("Name", &StorePack::Name)
            .Text("Description", &StorePack::Description)
            .Text("PackImg", &StorePack::PackImg)
            .Int("PlayerCount", &StorePack::PlayerCount)
            .Text("OverrideQuality", &StorePack::OverrideQuality)
            .Text("OverrideRating", &StorePack::OverrideRating)
            .Int("Cost", &StorePack::Cost)
            .Text("QualityOdds", &StorePack::QualityOdds)
            .Text("AllNation", &StorePack::AllNation)
            .Text("AllPosition", &StorePack::AllPosition)
            .Text("AllLeague", &StorePack::AllLeague)
            .Text("TextPos", &StorePack::TextPos)
            .Text("TextColor", &StorePack::TextColor)
            .Text("IsPromo", &StorePack::IsPromo)
            .Int("DailyCount", &StorePack::DailyCount);
        return m;
    }();
    return mapping;
}

}
