/*
 * Decides whether a pair of content databases can serve the game, and swaps a downloaded pair in
 * for the working one. ContentPairProblem goes from the file structure through the tables to the
 * joined card query and returns the first problem as text. ReplaceContentPair writes the download
 * under temporary names, runs that check on the opened copies and renames them over the working
 * files when it finds nothing. Exceptions on the way become the text in `why`.
 */
#include "data/DatabaseFileCheck.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"

#include <exception>
#include <filesystem>

namespace korvel {

namespace {

// Keep this equal to the list in DatabaseManager.cpp: a table named only there would pass this
// check and then stop the load.
constexpr const char* INFO_TABLES[] = { "PlayerQuality", "storePacks",     "Nations",      "Leagues", "Clubs",  "Positions",
                                        "formations",    "presavedsquads", "Achievements", "Sbc",     "SbcInfo" };

// Every page is read and its authentication checked, so a cut-off or damaged file fails here
// even when its first page (the table list) came through.
std::string StructureProblem(const SqlDatabase& database, const char* name)
{
    // quick_check gives the single row "ok" for a sound file and otherwise rows of problems, of
    // which the first is reported.
    auto check = database.Prepare("PRAGMA quick_check");
    std::string result = check.Step() ? check.ColumnText(0) : std::string("no result");
    return result == "ok" ? std::string() : std::string(name) + ": the structure check says: " + result;
}

}

std::string ContentPairProblem(const SqlDatabase& players, const SqlDatabase& info)
{
    for (const auto& [database, name] :
         { std::pair { &players, DatabaseManager::PLAYERS_DB }, { &info, DatabaseManager::INFO_DB } })
        if (std::string why = StructureProblem(*database, name); !why.empty())
            return why;
    for (const char* table : INFO_TABLES)
        if (!info.HasTable(table))
            return std::string(DatabaseManager::INFO_DB) + ": the table " + table + " is missing";
    std::string everyCard;
    auto qualities = info.Prepare("SELECT Id FROM PlayerQuality");
    while (qualities.Step()) {
        const std::string quality = qualities.ColumnText(0);
        if (!players.HasTable(quality))
            return "the quality " + quality + " has no table in " + DatabaseManager::PLAYERS_DB;
        everyCard += (everyCard.empty() ? "SELECT * FROM " : " UNION SELECT * FROM ") + QuoteIdentifier(quality);
    }
    if (everyCard.empty())
        return std::string(DatabaseManager::INFO_DB) + ": it lists no card quality";
    try {
        // Preparing compiles the union without reading a card. SQLite refuses a UNION whose sides
        // differ in their number of columns, so such tables are found here.
        players.Prepare(everyCard + " LIMIT 0");
    } catch (const std::exception& error) {
        return std::string("the quality tables do not read as one list of cards: ") + error.what();
    }
    return {};
}

bool ReplaceContentPair(FileStorage& persistent, const std::vector<std::uint8_t>& players, const std::vector<std::uint8_t>& info,
                        std::string& why)
{
    const std::string playersDownload = std::string(DatabaseManager::PLAYERS_DB) + ".download";
    const std::string infoDownload = std::string(DatabaseManager::INFO_DB) + ".download";
    why.clear();
    try {
        persistent.WriteBytes(playersDownload, players);
        persistent.WriteBytes(infoDownload, info);
        {
            // The inner block closes both databases before the renames below move their files.
            const SqlDatabase playersDatabase(persistent.PathOf(playersDownload), config::DATABASE_KEY,
                                              SqlDatabase::Mode::ReadOnly);
            const SqlDatabase infoDatabase(persistent.PathOf(infoDownload), config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
            why = ContentPairProblem(playersDatabase, infoDatabase);
        }
        // The cards first: a start that finds them beside the old catalogue (a crash between the
        // two renames) falls back to the packaged pair.
        if (why.empty()) {
            std::filesystem::rename(persistent.PathOf(playersDownload), persistent.PathOf(DatabaseManager::PLAYERS_DB));
            std::filesystem::rename(persistent.PathOf(infoDownload), persistent.PathOf(DatabaseManager::INFO_DB));
        }
    } catch (const std::exception& error) {
        why = error.what();
    }
    if (why.empty())
        return true;
    // The error_code form does not throw, so a failed removal cannot hide the reason already in
    // `why`.
    std::error_code ignored;
    std::filesystem::remove(persistent.PathOf(playersDownload), ignored);
    std::filesystem::remove(persistent.PathOf(infoDownload), ignored);
    return false;
}

}
