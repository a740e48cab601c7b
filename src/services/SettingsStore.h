#pragma once
#include "services/SqlDatabase.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace korvel {

// The protected key-value store: an encrypted database in the persistent folder. Reads
// take a default for an absent key; every write is committed at once, nothing is cached.
class SettingsStore {
public:
    static constexpr const char* FILE_NAME = "settings.db";

    // Opens (or makes) the store of the persistent folder. Throws SqlError when it cannot be
    // read with the key or fails its structure check.
    SettingsStore(const std::filesystem::path& persistentFolder, std::string_view key);
    // A store in memory that keeps nothing: it stands in for one that cannot be opened, so that
    // the game can still build its loading screen to say so.
    static SettingsStore InMemory(std::string_view key);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    bool Has(std::string_view key) const;

private:
    explicit SettingsStore(SqlDatabase database);

    SqlDatabase _database;
    mutable SqlStatement _read;
    SqlStatement _write;
};

}
