#pragma once

namespace korvel {

// The save tables whose rows a SaveChange may insert, replace or delete. Card and pack rows
// have steps of their own.
enum class SaveTable { SavedSquads, SavedSbc, DailyMatches, SavedDraft, SavedAchievements };

// The table's name in the save database.
constexpr const char* SaveTableName(SaveTable table)
{
    switch (table) {
    case SaveTable::SavedSquads:
        return "savedSquads";
    case SaveTable::SavedSbc:
        return "savedSbc";
    case SaveTable::DailyMatches:
        return "dailyMatches";
    case SaveTable::SavedDraft:
        return "savedDraft";
    case SaveTable::SavedAchievements:
        return "savedAchievements";
    }
    return "";
}

}
