/*
 * Writes squads to the save database and removes them again. Each operation gathers its steps in a
 * SaveChange and hands them over in a single Apply, so a saved squad and its achievement count go
 * together.
 */
#include "squads/SavedSquadStore.h"

#include "data/DatabaseManager.h"
#include "progress/AchievementsManager.h"

namespace korvel {

SavedSquadStore::SavedSquadStore(DatabaseManager& database, const AchievementsManager& achievements)
    : _database(database), _achievements(achievements)
{
}

void SavedSquadStore::InsertIntoSquadSave(SaveChange& change, const std::string& squadName, const std::string& formation,
                                          const std::vector<Player*>& selectedPlayers, int rating, int chemistry)
{
    SaveChange::Row row { { "Id", squadName }, { "Name", squadName }, { "Formation", formation } };
    // The column number is the list position, and an empty slot still gets its column: a card,
    // null, a card fill Player0, Player1 (empty) and Player2.
    for (std::size_t i = 0; i < selectedPlayers.size(); ++i)
        row.emplace_back("Player" + std::to_string(i), selectedPlayers[i] ? selectedPlayers[i]->GetSaveId() : std::string());
    // Only the sum is stored: rating 80 and chemistry 90 give 170.
    row.emplace_back("Overall", rating + chemistry);
    row.emplace_back("Identifier", std::string(IDENTIFIER));
    change.ReplaceRow(SaveTable::SavedSquads, { { "Name", squadName } }, std::move(row));
}

void SavedSquadStore::InsertSquadToSave(const std::string& squadName, const std::string& formation,
                                        const std::vector<Player*>& selectedPlayers, int rating, int chemistry)
{
    SaveChange change;
    _achievements.SetAchievementCounter(SQUADS_SAVED, 1, change);
    InsertIntoSquadSave(change, squadName, formation, selectedPlayers, rating, chemistry);
    _database.Apply(change);
}

void SavedSquadStore::DeleteSavedSquad(const Squad& squad)
{
    // Rows written by InsertIntoSquadSave carry the squad name as their Id.
    _database.Apply(SaveChange().DeleteRows(SaveTable::SavedSquads, { { "Id", squad.Id } }));
}

}
