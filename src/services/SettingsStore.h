#pragma once
#include "services/SqlDatabase.h"

#include <filesystem>
#include <optional>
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
    // A store opened later (Open): the start-up opens the file beside the others, off the
    // frame loop. Nothing may read or write it before then.
    static SettingsStore Unopened();
    // The store's file of the persistent folder, opened (or made) and checked as the first
    // constructor does; any thread may do it, and hand the connection to Open.
    static SqlDatabase OpenFile(const std::filesystem::path& persistentFolder, std::string_view key);
    void Open(SqlDatabase database);
    bool IsOpen() const { return _database.has_value(); }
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
    SettingsStore() = default;
    explicit SettingsStore(SqlDatabase database);
    SqlStatement& Read() const;
    SqlStatement& Write();

    std::optional<SqlDatabase> _database;
    mutable std::optional<SqlStatement> _read;
    std::optional<SqlStatement> _write;
};

}
