#include "data/StartupSaveCheck.h"
#include "data/DatabaseManager.h"
#include "core/Log.h"
#include "services/SqlError.h"

#include <algorithm>
#include <optional>

namespace korvel {

namespace fs = std::filesystem;

namespace {
bool IsFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Whether a change was cut short: its journals are rolled back as the files are opened, and two
// rollbacks of one change side by side race for its super-journal, so the save is then checked
// after the settings store has opened, not beside it.
bool JournalLeft(const fs::path& folder)
{
    return IsFile(folder / (std::string(DatabaseManager::SAVED_DB) + "-journal"))
        || IsFile(folder / (std::string(SettingsStore::FILE_NAME) + "-journal"));
}
}

StartupSaveCheck::StartupSaveCheck(fs::path persistentFolder, std::string passPhrase, CipherKeys& keys)
    : _snapshot(std::move(persistentFolder), std::move(passPhrase)),
      _keys(keys),
      _saveCheck(std::async(JournalLeft(_snapshot.PersistentFolder()) ? std::launch::deferred : std::launch::async,
                            [this] { return SaveProblem(); }))
{
}

std::string StartupSaveCheck::SaveProblem() const
{
    const fs::path path = _snapshot.PersistentFolder() / DatabaseManager::SAVED_DB;
    if (!IsFile(path))
        // No save yet is a first start, unless a copy was kept after an earlier one.
        return _snapshot.Current().empty() ? std::string() : std::string(DatabaseManager::SAVED_DB) + ": the file is missing";
    try {
        // Read and write: a journal left by a crash is rolled back first, as the game would.
        return SaveSnapshot::FileProblem(SqlDatabase(path, _keys.KeyFor(path)), "main", DatabaseManager::SAVED_DB);
    } catch (const std::exception& error) {
        return error.what();
    }
}

SqlDatabase StartupSaveCheck::OpenSettingsFile()
{
    const fs::path folder = _snapshot.PersistentFolder();
    const fs::path path = folder / SettingsStore::FILE_NAME;
    std::optional<SqlDatabase> store;
    std::string settingsProblem;
    const bool settingsMissing = !IsFile(folder / SettingsStore::FILE_NAME);
    try {
        // An empty file beside a saved club is a damaged store, not a new player: read as one,
        // it would start a new club over the save.
        std::error_code unknown;
        if (std::filesystem::file_size(folder / SettingsStore::FILE_NAME, unknown) == 0 && !unknown
            && IsFile(folder / DatabaseManager::SAVED_DB))
            throw SqlError(std::string(SettingsStore::FILE_NAME) + ": the file is empty while a club is saved beside it");
        if (settingsMissing && !_snapshot.Current().empty())
            throw SqlError(std::string(SettingsStore::FILE_NAME) + ": the file is missing");
        store.emplace(SettingsStore::OpenFile(folder, _keys.KeyFor(path)));
    } catch (const std::exception& error) {
        settingsProblem = error.what();
    }
    const std::string saveProblem = _saveCheck.get();
    if (settingsProblem.empty() && saveProblem.empty())
        return std::move(*store);

    std::string why = settingsProblem.empty() ? saveProblem : settingsProblem;
    // A structure check's answer runs over several lines; the player reads it on one.
    std::replace(why.begin(), why.end(), '\n', ' ');
    if (const std::string unusable = _snapshot.Problem(); !unusable.empty()) {
        Log::Error("StartupSaveCheck: " + why + "; the kept copy cannot take its place: " + unusable);
        // Without a copy to restore, a missing store is made anew, as on a first start.
        if (!store && settingsMissing)
            store.emplace(SettingsStore::OpenFile(folder, _keys.KeyFor(path)));
        if (!store)
            throw SqlError(settingsProblem);
        return std::move(*store);
    }
    store.reset();
    _setAside = _snapshot.Restore();
    _restored = why;
    std::string names;
    for (const auto& name : _setAside)
        names += (names.empty() ? "" : ", ") + name;
    Log::Error("StartupSaveCheck: " + why + "; restored the kept copy of the save and the settings store"
               + (names.empty() ? std::string() : ", the damaged files kept as " + names));
    return SettingsStore::OpenFile(folder, _keys.KeyFor(path));
}

}
