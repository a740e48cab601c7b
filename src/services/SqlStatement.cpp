/*
 * Carries one SQLite statement from compile to finalize: the constructor prepares it, Bind fills
 * its parameters, Step walks the rows and the Column getters read the current one. Failures in
 * preparing, binding and stepping go through Fail, which throws an SqlError with the file name and
 * SQLite's message. The object owns the statement handle but only borrows the connection, which
 * must outlive it.
 */
#include "services/SqlStatement.h"
#include "services/SqlError.h"

#include <sqlite3.h>
#include <utility>

namespace korvel {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql, std::string fileName) : _db(db), _fileName(std::move(fileName))
{
    // The length is passed because a view need not end in a zero. On failure SQLite leaves the
    // handle null, so the throw leaks nothing though the destructor won't run.
    if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare a statement");
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : _db(other._db), _statement(std::exchange(other._statement, nullptr)), _fileName(std::move(other._fileName))
{
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    if (this != &other) {
        // The old handle must go before it is overwritten, or it would leak.
        sqlite3_finalize(_statement);
        _db = other._db;
        _statement = std::exchange(other._statement, nullptr);
        _fileName = std::move(other._fileName);
    }
    return *this;
}

SqlStatement::~SqlStatement()
{
    sqlite3_finalize(_statement);
}

SqlStatement& SqlStatement::Bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller's text may go away right after the
    // call.
    if (sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail("cannot bind a value");
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, int value)
{
    if (sqlite3_bind_int(_statement, index, value) != SQLITE_OK)
        Fail("cannot bind a value");
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value)
{
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK)
        Fail("cannot bind a value");
    return *this;
}

bool SqlStatement::Step()
{
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    Fail("statement failed");
}

void SqlStatement::Run()
{
    while (Step()) { }
    Reset();
}

void SqlStatement::Reset()
{
    // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not bound
    // again then counts as NULL.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

int SqlStatement::ColumnCount() const
{
    return sqlite3_column_count(_statement);
}

std::string SqlStatement::ColumnName(int column) const
{
    const char* name = sqlite3_column_name(_statement, column);
    return name ? name : "";
}

std::string SqlStatement::ColumnText(int column) const
{
    const auto* text = sqlite3_column_text(_statement, column);
    if (!text)
        return {};
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its size.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

int SqlStatement::ColumnInt(int column) const
{
    return sqlite3_column_int(_statement, column);
}
double SqlStatement::ColumnDouble(int column) const
{
    return sqlite3_column_double(_statement, column);
}

void SqlStatement::Fail(const char* what) const
{
    throw SqlError(_fileName + ": " + what + ": " + sqlite3_errmsg(_db));
}

}
