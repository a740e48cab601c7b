#pragma once
#include "services/SqlStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace korvel {

// One connection to an SQLCipher database file, opened with the pass phrase. Refuses to
// work on a SQLite library without the cipher, which would silently write plain files.
class SqlDatabase {
public:
    enum class Mode { ReadWrite, Create, ReadOnly };
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int BUSY_TIMEOUT_MS = 5000;

    // Opens the file and proves the key by reading the schema: a wrong key or a file
    // that is not a database throws an SqlError naming the file. The key is never logged.
    SqlDatabase(const std::filesystem::path& path, std::string_view key, Mode mode = Mode::ReadWrite);
    SqlDatabase(SqlDatabase&& other) noexcept;
    SqlDatabase& operator=(SqlDatabase&& other) noexcept;
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;
    ~SqlDatabase();

    SqlStatement Prepare(std::string_view sql) const;

    // Runs a statement with bound values and no result rows.
    template <typename... Values>
    void Execute(std::string_view sql, const Values&... values) const
    {
        auto statement = Prepare(sql);
        statement.BindAll(values...);
        statement.Run();
    }

    bool HasTable(std::string_view table) const;
    int ChangedRows() const;

    // The cipher library's version; empty means the cipher is missing.
    std::string CipherVersion() const;

private:
    friend class SqlBackup;

    sqlite3* _db = nullptr;
    std::string _fileName;
};

// Quotes a name for use as a table or column identifier ("a""b" for a"b). Only for names
// that come from the content's own lists, such as quality tables.
std::string QuoteIdentifier(std::string_view name);

// A transaction: commits on Commit(), rolls back when it ends without one.
class SqlTransaction {
public:
    explicit SqlTransaction(const SqlDatabase& database);
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    ~SqlTransaction();

    void Commit();

private:
    const SqlDatabase& _database;
    bool _done = false;
};

}
