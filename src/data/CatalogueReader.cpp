/*
 * Joins one SELECT per quality into a single UNION query and maps its rows to players.
 */
#include "data/CatalogueReader.h"
#include "data/DatabaseManager.h"
#include "services/SqlError.h"

namespace korvel {

std::vector<Player> CatalogueReader::Read(const SqlDatabase& players, const std::vector<PlayerQuality>& qualities)
{
    std::string query;
    for (const auto& quality : qualities) {
        // The message must begin with the file's name: DatabaseManager recognises a content
        // failure by that prefix.
        if (!players.HasTable(quality.Id))
            throw SqlError(std::string(DatabaseManager::PLAYERS_DB) + ": table " + quality.Id + " is missing");
        if (!query.empty())
            query += " UNION ";
        query += "SELECT * FROM " + QuoteIdentifier(quality.Id);
    }
    // Without qualities there is no SQL to prepare.
    if (query.empty())
        return {};
    auto statement = players.Prepare(query);
    return Player::Mapping().ReadAll(statement);
}

}
