/*
 * Owns one SQLite connection to an encrypted file, from opening and keying it to closing it, and
 * builds statements and transactions on top. The constructor either ends with a connection that
 * has been read with the key or closes it and throws. A SqlTransaction spans a scope and is rolled
 * back at its end unless Commit went through.
 */
#include "services/SqlDatabase.h"
#include "services/SqlError.h"

#include <sqlite3.h>
#include <utility>

namespace korvel {

namespace {
void Check(sqlite3* db, int result, const std::string& fileName, const char* what)
{
    if (result != SQLITE_OK)
        throw SqlError(fileName + ": " + what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(result)));
}
}

SqlDatabase::SqlDatabase(const std::filesystem::path& path, std::string_view key, Mode mode) : _fileName(path.filename().string())
{
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == Mode::Create)
        flags |= SQLITE_OPEN_CREATE;
    // Replaces the flags instead of adding to them, since SQLite takes either read-only or
    // read-write.
    if (mode == Mode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    const int opened = sqlite3_open_v2(path.string().c_str(), &_db, flags, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and must be
        // closed; the text is copied first because closing frees it.
        const std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(opened);
        sqlite3_close(_db);
        _db = nullptr;
        throw SqlError(_fileName + ": cannot open: " + message);
    }
    // Another process reading the file (a backup, a second look at the save) holds its lock
    // for a moment; waiting beats failing the write at once with "database is locked".
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    try {
        // Library diagnostics would otherwise print on every wrong-key probe.
        sqlite3_exec(_db, "PRAGMA cipher_log_level = NONE", nullptr, nullptr, nullptr);
        if (CipherVersion().empty())
            throw SqlError(_fileName + ": the SQLite library has no cipher support; refusing to use it");
        Check(_db, sqlite3_key(_db, key.data(), static_cast<int>(key.size())), _fileName, "cannot set the key");
        // The first read decides whether the key fits.
        Check(_db, sqlite3_exec(_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), _fileName,
              "cannot be read with the key");
        // The player's data is theirs alone; SQLite gives its journals the file's mode.
        if (mode == Mode::Create && path != ":memory:") {
            // A file system that cannot set the mode does not stop the database from opening.
            std::error_code ignored;
            std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::replace, ignored);
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

SqlDatabase::SqlDatabase(SqlDatabase&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _fileName(std::move(other._fileName))
{
}

SqlDatabase& SqlDatabase::operator=(SqlDatabase&& other) noexcept
{
    // Without this test, assigning an object to itself would close the very connection it keeps.
    if (this != &other) {
        sqlite3_close(_db);
        _db = std::exchange(other._db, nullptr);
        _fileName = std::move(other._fileName);
    }
    return *this;
}

SqlDatabase::~SqlDatabase()
{
    // Does nothing for the null left by a move. SQLite refuses to close a connection with
    // unfinalized statements, so those must be destroyed first.
    sqlite3_close(_db);
}

SqlStatement SqlDatabase::Prepare(std::string_view sql) const
{
    return SqlStatement(_db, sql, _fileName);
}

bool SqlDatabase::HasTable(std::string_view table) const
{
    // Matches whatever the letter case; a view of that name does not count.
    auto statement = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    statement.Bind(1, table);
    return statement.Step();
}

int SqlDatabase::ChangedRows() const
{
    return sqlite3_changes(_db);
}

std::string SqlDatabase::CipherVersion() const
{
    auto statement = Prepare("PRAGMA cipher_version");
    return statement.Step() ? statement.ColumnText(0) : std::string();
}

// Makes a name usable in SQL text, where a parameter cannot stand for an identifier: a"b becomes
// "a""b".
std::string QuoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    quoted += '"';
    return quoted;
}

SqlTransaction::SqlTransaction(const SqlDatabase& database) : _database(database)
{
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through the work. SQLite does not nest BEGIN, so one connection holds one such
    // transaction at a time.
    _database.Execute("BEGIN IMMEDIATE");
}

SqlTransaction::~SqlTransaction()
{
    if (!_done) {
        try {
            _database.Execute("ROLLBACK");
        } catch (...) {
            // Nothing sensible is left to do with a failed rollback while unwinding.
        }
    }
}

void SqlTransaction::Commit()
{
    _database.Execute("COMMIT");
    // Set only after COMMIT has returned; if it throws, the destructor still rolls back.
    _done = true;
}

}
