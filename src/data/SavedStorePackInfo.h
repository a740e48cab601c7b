#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// Packs of one kind owned and not yet opened, and promo packs of it bought today.
struct SavedStorePackInfo {
    std::string Id;
    int IsPromo = 0;
    int Count = 0;
    int BoughtCount = 0;

    static const RowMapping<SavedStorePackInfo>& Mapping()
    {
        static const RowMapping<SavedStorePackInfo> mapping = [] {
            RowMapping<SavedStorePackInfo> m;
            m.Text("Id", &SavedStorePackInfo::Id)
                .Int("IsPromo", &SavedStorePackInfo::IsPromo)
                .Int("Count", &SavedStorePackInfo::Count)
                .Int("BoughtCount", &SavedStorePackInfo::BoughtCount);
            return m;
        }();
        return mapping;
    }
};

}
