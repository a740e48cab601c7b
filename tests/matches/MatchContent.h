#pragma once
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "services/SqlDatabase.h"
#include "support/TestContent.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace korvel {

// The matches' test content: a 4-4-2, eleven weak cards ("1" to "11", rated 60 to 70) and
// eleven strong ones ("21" to "31", rated 85 to 95) in its positions, the three prepared
// opponents one per daily band (their Overall set after the build: 175, 183 and 190, all of
// weak cards) and the packs the daily rewards name.
namespace MatchContent {
inline constexpr std::array<const char*, 11> POSITIONS { "ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK" };
inline const std::vector<std::string> OPPONENTS { "Easy Rovers", "Middle Town", "Hard United" };
inline constexpr std::array<int, 3> OVERALLS { 175, 183, 190 };

inline std::vector<std::string> Keys(int first)
{
    std::vector<std::string> keys;
    for (int slot = 0; slot < 11; ++slot)
        keys.push_back(std::to_string(first + slot) + ":gold");
    return keys;
}

inline TestContent Content()
{
    TestContent content;
    content.Quality("gold", 2).Formation("4-4-2");
    for (int slot = 0; slot < 11; ++slot) {
        const auto position = POSITIONS[static_cast<std::size_t>(slot)];
        content.Card({ .Id = std::to_string(1 + slot), .ClassId = "gold", .Rating = 60 + slot, .Position = position });
        content.Card({ .Id = std::to_string(21 + slot), .ClassId = "gold", .Rating = 85 + slot, .Position = position });
    }
    for (const std::string& name : OPPONENTS)
        content.Squad(name, "4-4-2", Keys(1));
    for (const char* pack : { "2", "3", "4", "5", "6", "8", "9", "10", "20" })
        content.Pack({ .Id = pack, .Cost = 1000 });
    content.Tables["Achievements"].push_back({ { "Id", "win1" },
                                               { "Img", 1 },
                                               { "Name", "First win" },
                                               { "Description", "Win a match" },
                                               { "Category", "WinMatchNum" },
                                               { "Value", 1 },
                                               { "Reward", "co#100" } });
    return content;
}

// Puts each prepared opponent in its band.
inline void SetOveralls(const std::filesystem::path& package)
{
    SqlDatabase info(package / DatabaseManager::INFO_DB, config::DATABASE_KEY);
    for (std::size_t i = 0; i < OPPONENTS.size(); ++i)
        info.Execute("UPDATE presavedsquads SET Overall = ? WHERE Name = ?", OVERALLS[i], OPPONENTS[i]);
}

// A saved squad of the player's (of the cards from `first` on) with this Overall.
inline void SaveSquad(DatabaseManager& database, const std::string& name, int first, int overall)
{
    SaveChange::Row row {
        { "Id", name }, { "Name", name }, { "Formation", "4-4-2" }, { "Overall", overall }, { "Identifier", "Squads" }
    };
    const auto keys = Keys(first);
    for (std::size_t slot = 0; slot < keys.size(); ++slot)
        row.push_back({ "Player" + std::to_string(slot), keys[slot] });
    database.Apply(SaveChange().InsertRow(SaveTable::SavedSquads, row));
}
}

}
