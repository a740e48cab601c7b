#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// One owned card and its number of copies (a row of savedPlayers; also playerWishlist).
struct SavedPlayerInfo {
    std::string Id;
    std::string ClassId;
    int Count = 0;

    std::string ToString() const { return "[Player: Id=" + Id + ", Class=" + ClassId + "]"; }

    static const RowMapping<SavedPlayerInfo>& Mapping()
    {
        static const RowMapping<SavedPlayerInfo> mapping = [] {
            RowMapping<SavedPlayerInfo> m;
            m.Text("Id", &SavedPlayerInfo::Id).Text("ClassId", &SavedPlayerInfo::ClassId).Int("Count", &SavedPlayerInfo::Count);
            return m;
        }();
        return mapping;
    }
};

}
