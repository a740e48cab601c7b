/*
 * Keeps settings as rows of one key and value table in an encrypted database. A connection is
 * checked and given its table by Prepared, then handed to Open, which prepares one read and one
 * write statement that the getters and setters share. Until Open has run, access through Read or
 * Write throws std::logic_error.
 */
#include "services/SettingsStore.h"
#include "services/SqlError.h"

#include <stdexcept>

namespace korvel {

namespace {
SqlDatabase Prepared(SqlDatabase database)
{
    {
        // The store is a few pages: reading them all now finds a damaged one before the game
        // has read a single value, not in the middle of a purchase.
        auto check = database.Prepare("PRAGMA quick_check");
        // SQLite answers a sound file with the single row "ok" and a damaged one with rows naming
        // the problems. Only the first row is read, for the error text; no row at all also counts
        // as failure.
        const std::string result = check.Step() ? check.ColumnText(0) : std::string("no result");
        if (result != "ok")
            throw SqlError(std::string(SettingsStore::FILE_NAME) + ": the structure check says: " + result);
    }
    // Values keep their own type (integer or text) in an untyped column.
    database.Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
    return database;
}

}

SqlDatabase SettingsStore::OpenFile(const std::filesystem::path& persistentFolder, std::string_view key)
{
    // SQLite can create the file but not its folders; folders that already exist are left as they
    // are.
    std::filesystem::create_directories(persistentFolder);
    return Prepared(SqlDatabase(persistentFolder / FILE_NAME, key, SqlDatabase::Mode::Create));
}

SettingsStore::SettingsStore(const std::filesystem::path& persistentFolder, std::string_view key)
    : SettingsStore(OpenFile(persistentFolder, key))
{
}

SettingsStore SettingsStore::Unopened()
{
    return SettingsStore();
}

SettingsStore SettingsStore::InMemory(std::string_view key)
{
    return SettingsStore(Prepared(SqlDatabase(":memory:", key, SqlDatabase::Mode::Create)));
}

SettingsStore::SettingsStore(SqlDatabase database)
{
    Open(std::move(database));
}

void SettingsStore::Open(SqlDatabase database)
{
    _database.emplace(std::move(database));
    // Both statements belong to the connection just stored, so they can only be prepared after it
    // is in place.
    _read.emplace(_database->Prepare("SELECT value FROM settings WHERE key = ?"));
    _write.emplace(_database->Prepare("INSERT INTO settings (key, value) VALUES (?, ?) "
                                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
}

SqlStatement& SettingsStore::Read() const
{
    if (!_read)
        throw std::logic_error("the settings store is read before it is open");
    return *_read;
}

SqlStatement& SettingsStore::Write()
{
    if (!_write)
        throw std::logic_error("the settings store is written before it is open");
    return *_write;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    auto& read = Read();
    read.Bind(1, key);
    const int value = read.Step() ? read.ColumnInt(0) : defaultValue;
    // Ends the query once the value is copied out: SQLite will not bind a new key to a statement
    // still standing on a row.
    read.Reset();
    return value;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto& read = Read();
    read.Bind(1, key);
    std::string value = read.Step() ? read.ColumnText(0) : std::string(defaultValue);
    read.Reset();
    return value;
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const
{
    // With a default of true, an absent key gives 1 and so true, while a stored 0 gives false.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

bool SettingsStore::Has(std::string_view key) const
{
    auto& read = Read();
    read.Bind(1, key);
    const bool found = read.Step();
    read.Reset();
    return found;
}

void SettingsStore::SetInt(std::string_view key, int value)
{
    auto& write = Write();
    // A key already present has its value replaced, type included, so an integer may follow a
    // text.
    write.Bind(1, key).Bind(2, value);
    write.Run();
}

void SettingsStore::SetString(std::string_view key, std::string_view value)
{
    auto& write = Write();
    write.Bind(1, key).Bind(2, value);
    write.Run();
}

void SettingsStore::SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

}
