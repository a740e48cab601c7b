#pragma once
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// The SQL type of a column, written into the table definition as "text", "integer" or "real".
enum class ColumnType { Text, Integer, Real };

const char* SqlTypeName(ColumnType type);

// Where a column's value comes from.
enum class ColumnSource {
    Required, // every source row gives it
    Optional, // a source row may leave it out; it then holds Fallback
    Computed, // the builder fills it; a source row must not give it
};

struct ColumnSchema {
    std::string Name;
    ColumnType Type = ColumnType::Text;
    ColumnSource Source = ColumnSource::Required;
    // The text an omitted optional column gets (optional columns are text columns).
    std::string Fallback;
};

// Columns whose values no two rows of a table may share. IgnoreCase is for values that
// become SQLite table names, which do not tell case apart.
struct UniqueKey {
    std::vector<std::string> Columns;
    bool IgnoreCase = false;
};

// One table of a database and the source it is read from.
struct TableSchema {
    std::string Name;
    std::vector<ColumnSchema> Columns;
    // The columns that name a row in messages.
    std::vector<std::string> LabelColumns;
    std::vector<UniqueKey> UniqueKeys;

    std::optional<std::size_t> ColumnIndex(const std::string& column) const;
};

}
