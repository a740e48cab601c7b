#include "data/DatabaseFileCheck.h"
#include "config/BuildConfig.h"
#include "data/DatabaseManager.h"
#include "services/SqlDatabase.h"

#include <exception>
#include <filesystem>

namespace korvel {

namespace {

constexpr const char* INFO_TABLES[] = { "PlayerQuality", "storePacks",     "Nations",      "Leagues", "Clubs",  "Positions",
                                        "formations",    "presavedsquads", "Achievements", "Sbc",     "SbcInfo" };

SqlDatabase OpenReadOnly(const std::filesystem::path& path)
{
    return SqlDatabase(path, config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
}

// Every page is read and its authentication checked, so a cut-off or damaged file fails here
// even when its first page (the table list) came through.
std::string StructureProblem(const SqlDatabase& database)
{
    auto check = database.Prepare("PRAGMA quick_check");
    std::string result = check.Step() ? check.ColumnText(0) : std::string("no result");
    return result == "ok" ? std::string() : "the structure check says: " + result;
}

std::string PlayersProblem(const SqlDatabase& players)
{
    auto count = players.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    return count.Step() && count.ColumnInt(0) > 0 ? std::string() : "it holds no card table";
}

std::string InfoProblem(const SqlDatabase& info, const FileStorage& persistent)
{
    for (const char* table : INFO_TABLES)
        if (!info.HasTable(table))
            return std::string("the table ") + table + " is missing";
    if (!persistent.Exists(DatabaseManager::PLAYERS_DB))
        return std::string("there is no ") + DatabaseManager::PLAYERS_DB + " to check its qualities against";
    const SqlDatabase players = OpenReadOnly(persistent.PathOf(DatabaseManager::PLAYERS_DB));
    auto qualities = info.Prepare("SELECT Id FROM PlayerQuality");
    while (qualities.Step()) {
        const std::string quality = qualities.ColumnText(0);
        if (!players.HasTable(quality))
            return "the quality " + quality + " has no table in " + DatabaseManager::PLAYERS_DB;
    }
    return {};
}

}

bool ReplaceDatabaseFile(FileStorage& persistent, const std::string& name, const std::vector<std::uint8_t>& bytes,
                         std::string& why)
{
    const bool isPlayers = name == DatabaseManager::PLAYERS_DB;
    if (!isPlayers && name != DatabaseManager::INFO_DB) {
        why = name + " is not a content database";
        return false;
    }
    const std::string downloaded = name + ".download";
    why.clear();
    try {
        persistent.WriteBytes(downloaded, bytes);
        {
            const SqlDatabase database = OpenReadOnly(persistent.PathOf(downloaded));
            why = StructureProblem(database);
            if (why.empty())
                why = isPlayers ? PlayersProblem(database) : InfoProblem(database, persistent);
        }
        if (why.empty())
            std::filesystem::rename(persistent.PathOf(downloaded), persistent.PathOf(name));
    } catch (const std::exception& error) {
        why = error.what();
    }
    if (why.empty())
        return true;
    std::error_code ignored;
    std::filesystem::remove(persistent.PathOf(downloaded), ignored);
    return false;
}

}
