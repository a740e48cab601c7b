/*
 * Gives the SQL spelling of a column type and finds a column's position by a case-sensitive
 * search.
 */
#include "TableSchema.h"

namespace korvel {

const char* SqlTypeName(ColumnType type)
{
    switch (type) {
    case ColumnType::Text:
        return "text";
    case ColumnType::Integer:
        return "integer";
    case ColumnType::Real:
        return "real";
    }
    // Reached only for a value outside the enum's three.
    return "text";
}

std::optional<std::size_t> TableSchema::ColumnIndex(const std::string& column) const
{
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].Name == column)
            return i;
    return std::nullopt;
}

}
