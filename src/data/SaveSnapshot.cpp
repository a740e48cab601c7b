/*
 * Keeps a restorable copy of the save database and the settings store, and puts it back in place
 * of the working files. A new copy passes through Begin, which clears leftovers and hands out an
 * empty folder, and Publish, which flushes the filled folder before rewriting the marker. Problem
 * and Restore find the copy through Current, which reads that marker afresh on each call. The
 * object holds just the folder and the key, so the marker is the state these methods share.
 */
#include "data/SaveSnapshot.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"
#include "services/FileStorage.h"
#include "services/SettingsStore.h"
#include "services/SqlError.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <set>
#include <span>
#include <system_error>
#include <unistd.h>

namespace korvel {

namespace fs = std::filesystem;

const std::array<const char*, 2> SaveSnapshot::FILES = { DatabaseManager::SAVED_DB, SettingsStore::FILE_NAME };

namespace {
constexpr const char* COPY_PREFIX = "copy-";
// The tables the game reads from each file of the pair.
constexpr const char* SAVED_TABLES[] = { "savedPlayers", "savedStorePacks", "savedPacks",   "playerWishlist",   "savedSquads",
                                         "savedDraft",   "savedSbc",        "dailyMatches", "savedAchievements" };
constexpr const char* SETTINGS_TABLES[] = { "settings" };
// SQLite's files beside a database, which belong to it: a journal left by a crash is rolled
// back into the file it sits beside.
constexpr const char* COMPANIONS[] = { "-journal", "-wal", "-shm" };

// Used to compare table names, in which SQLite ignores ASCII case. The lambda takes unsigned char
// because std::tolower is undefined for most negative values, which a plain char may hold.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Flushes a file or a folder's entries to the disk.
void SyncToDisk(const fs::path& path, bool folder)
{
    const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    const int synced = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0)
        throw std::system_error(error, std::generic_category(), "cannot flush " + path.string());
}

std::string UtcStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Does not follow links, so a link to nothing still counts as present and its name as taken.
bool Present(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// The number of a copy's folder name, -1 for any other name.
long CopyNumber(const std::string& name)
{
    // The bare prefix is turned away here: all_of holds for no digits, and std::stol would throw
    // on the empty text.
    if (!name.starts_with(COPY_PREFIX) || name.size() == std::string_view(COPY_PREFIX).size())
        return -1;
    const std::string digits = name.substr(std::string_view(COPY_PREFIX).size());
    // Nine digits fit a 32-bit long, so std::stol cannot overflow: copy-12 gives 12, while copy-1x
    // and a ten-digit number give -1.
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }) || digits.size() > 9)
        return -1;
    return std::stol(digits);
}
}

SaveSnapshot::SaveSnapshot(fs::path persistentFolder, std::string key)
    : _persistent(std::move(persistentFolder)), _key(std::move(key))
{
}

fs::path SaveSnapshot::Current() const
{
    std::ifstream marker(_persistent / MARKER);
    std::string name;
    // An empty marker, or a name that is not a copy's folder name, such as one with a path in it,
    // counts as no copy.
    if (!std::getline(marker, name) || CopyNumber(name) < 0)
        return {};
    const fs::path folder = _persistent / FOLDER / name;
    std::error_code ignored;
    return fs::is_directory(folder, ignored) ? folder : fs::path();
}

std::string SaveSnapshot::FileProblem(const SqlDatabase& database, std::string_view schema, std::string_view file)
{
    const std::string name = QuoteIdentifier(schema);
    try {
        // Every page is read and authenticated, and the tree of every table and index walked.
        auto check = database.Prepare("PRAGMA " + name + ".integrity_check(1)");
        std::string result = check.Step() ? check.ColumnText(0) : std::string("no result");
        // It names the schema on a line of its own; the player reads one line.
        std::replace(result.begin(), result.end(), '\n', ' ');
        if (result != "ok")
            return std::string(file) + ": the integrity check says: " + result;
        std::set<std::string> tables;
        auto list = database.Prepare("SELECT name FROM " + name + ".sqlite_master WHERE type = 'table'");
        while (list.Step())
            tables.insert(Lower(list.ColumnText(0)));
        const bool save = file == DatabaseManager::SAVED_DB;
        const std::span<const char* const> needed = save ? std::span<const char* const>(SAVED_TABLES)
                                                         : std::span<const char* const>(SETTINGS_TABLES);
        for (const char* table : needed)
            if (!tables.contains(Lower(table)))
                return std::string(file) + ": table " + table + " is missing";
    } catch (const std::exception& error) {
        // A page that fails its authentication stops the check itself.
        return std::string(file) + ": the integrity check failed: " + error.what();
    }
    return {};
}

std::string SaveSnapshot::Problem() const
{
    const fs::path folder = Current();
    if (folder.empty())
        return "no copy is kept";
    // A key derivation each: side by side. Only a start that found a damaged file comes here.
    std::vector<std::future<std::string>> checks;
    for (const char* file : FILES)
        checks.push_back(std::async(std::launch::async, [this, file, path = folder / file] {
            std::error_code ignored;
            if (!fs::is_regular_file(path, ignored))
                return std::string("the kept copy has no ") + file;
            std::string why;
            try {
                why = FileProblem(SqlDatabase(path, _key, SqlDatabase::Mode::ReadOnly), "main", file);
            } catch (const std::exception& error) {
                why = error.what();
            }
            return why.empty() ? why : "the kept copy: " + why;
        }));
    std::string problem;
    // Each result is collected even after a problem is found. The one reported is the first in the
    // order of FILES, not the first to finish.
    for (auto& check : checks)
        if (std::string why = check.get(); problem.empty())
            problem = why;
    return problem;
}

// Goes by the marker and does not test the copy, so Problem has to come back empty first. Both
// files share one stamp, which shows that they belong together.
std::vector<std::string> SaveSnapshot::Restore() const
{
    const fs::path folder = Current();
    if (folder.empty())
        throw SqlError("no copy of the save is kept");
    const FileStorage persistent(_persistent);
    const std::string stamp = UtcStamp();
    std::vector<std::string> setAside;
    for (const char* file : FILES) {
        const fs::path working = _persistent / file;
        if (Present(working)) {
            std::string aside = std::string(file) + DAMAGED_SUFFIX + stamp;
            // The stamp is exact to the second, so another restore within that second finds the
            // name taken and tries -2, then -3.
            for (int again = 2; Present(_persistent / aside); ++again)
                aside = std::string(file) + DAMAGED_SUFFIX + stamp + "-" + std::to_string(again);
            // Its journal goes with it: left behind, it would be rolled back into the copy.
            for (const char* companion : COMPANIONS)
                if (Present(_persistent / (std::string(file) + companion)))
                    fs::rename(_persistent / (std::string(file) + companion), _persistent / (aside + companion));
            // The main file moves after its companions: once it is gone this block is skipped, and
            // a journal still in place would stay beside the restored copy.
            fs::rename(working, _persistent / aside);
            setAside.push_back(aside);
        }
        // A crash from here on leaves the file missing beside a kept copy, which the next start
        // restores again.
        persistent.CopyFrom(folder / file, file);
    }
    return setAside;
}

fs::path SaveSnapshot::Begin() const
{
    const fs::path root = _persistent / FOLDER;
    FileStorage(_persistent).CreateFolder(FOLDER);
    const fs::path current = Current();
    long next = 1;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        // Counted before the removal, so a leftover's number is not reused: copy-3 kept and copy-4
        // abandoned give copy-5. Names that are not copies yield 0 and change nothing.
        next = std::max(next, CopyNumber(name) + 1);
        if (entry.is_directory() && entry.path() != current)
            fs::remove_all(entry.path());
    }
    const fs::path folder = root / (COPY_PREFIX + std::to_string(next));
    FileStorage(_persistent).CreateFolder(fs::relative(folder, _persistent).string());
    return folder;
}

void SaveSnapshot::Publish(const fs::path& folder) const
{
    for (const char* file : FILES)
        SyncToDisk(folder / file, false);
    SyncToDisk(folder, true);
    // The parent holds the entry of the new folder; unflushed, a crash could leave the marker
    // naming a folder that is not there.
    SyncToDisk(folder.parent_path(), true);
    // Read before the marker is rewritten; afterwards Current would name the new folder and the
    // old one would not be found.
    const fs::path previous = Current();
    const std::string name = folder.filename().string();
    FileStorage(_persistent).WriteBytes(MARKER, std::vector<std::uint8_t>(name.begin(), name.end()));
    if (!previous.empty() && previous != folder) {
        // A failed removal can be ignored: the marker no longer names that folder, so the next
        // Begin tries again.
        std::error_code ignored;
        fs::remove_all(previous, ignored);
    }
}

}
