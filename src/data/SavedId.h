#pragma once
#include "services/RowMapping.h"

#include <string>

namespace korvel {

// A save row that holds just an id; the tag keeps the three kinds apart as types.
template <typename Tag>
struct SavedId {
    std::string Id;

    static const RowMapping<SavedId>& Mapping()
    {
        static const RowMapping<SavedId> mapping = [] {
            RowMapping<SavedId> m;
            m.Text("Id", &SavedId::Id);
            return m;
        }();
        return mapping;
    }
};

// A solved challenge (savedSbc).
using SavedSbc = SavedId<struct SavedSbcTag>;
// A daily opponent beaten since the last reset: "0", "1" or "2" (dailyMatches).
using DailyMatch = SavedId<struct DailyMatchTag>;
// A collected achievement (savedAchievements).
using SavedAchievement = SavedId<struct SavedAchievementTag>;

}
