#pragma once
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace korvel {

// A prepared statement. Values only ever enter through Bind; statement text is fixed by
// the caller's code.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql, std::string fileName);
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    // Parameters are numbered from 1, as in the statement's "?" marks.
    SqlStatement& Bind(int index, std::string_view value);
    SqlStatement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    SqlStatement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    SqlStatement& Bind(int index, int value);
    SqlStatement& Bind(int index, double value);

    template <typename... Values>
    SqlStatement& BindAll(const Values&... values)
    {
        int index = 0;
        (Bind(++index, values), ...);
        return *this;
    }

    // Advances to the next row; false when there is none. Throws on failure.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    // Makes the statement ready to run again with new bindings.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    std::string ColumnText(int column) const;
    int ColumnInt(int column) const;
    double ColumnDouble(int column) const;

private:
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
    std::string _fileName;
};

}
