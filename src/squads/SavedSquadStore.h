#pragma once
#include "data/Player.h"
#include "data/SaveChange.h"
#include "data/Squad.h"

#include <string>
#include <vector>

namespace korvel {

class AchievementsManager;
class DatabaseManager;

// The saved squads of the save database (table savedSquads), one row per name.
class SavedSquadStore {
public:
    static constexpr const char* SQUADS_SAVED = "SquadSavedNum";
    static constexpr const char* IDENTIFIER = "Squads";

    SavedSquadStore(DatabaseManager& database, const AchievementsManager& achievements);

    // The steps that store a squad under `squadName`: the rows of that Name go and one row
    // takes their place, with the card keys of `selectedPlayers` (in list order, an empty key
    // for an empty slot) and Overall = rating + chemistry. Every value is a bound parameter.
    static void InsertIntoSquadSave(SaveChange& change, const std::string& squadName, const std::string& formation,
                                    const std::vector<Player*>& selectedPlayers, int rating, int chemistry);
    // Saves a squad and counts it ("SquadSavedNum" + 1) in one change, so that a crash keeps
    // either the squad saved before under that name or the new one, never neither.
    void InsertSquadToSave(const std::string& squadName, const std::string& formation,
                           const std::vector<Player*>& selectedPlayers, int rating, int chemistry);
    // Deletes the rows with the squad's Id.
    void DeleteSavedSquad(const Squad& squad);

private:
    DatabaseManager& _database;
    const AchievementsManager& _achievements;
};

}
