/*
 * Creates a table from a schema and fills it through one prepared INSERT, bound again for each row
 * that is kept. Both statements list the columns in schema order, so a row's values must follow
 * that order too.
 */
#include "TableWriter.h"

namespace korvel {

void TableWriter::Create(const std::string& tableName, const TableSchema& schema) const
{
    std::string sql = "CREATE TABLE " + QuoteIdentifier(tableName) + " (";
    for (std::size_t i = 0; i < schema.Columns.size(); ++i)
        sql += (i == 0 ? "" : ", ") + QuoteIdentifier(schema.Columns[i].Name) + " " + SqlTypeName(schema.Columns[i].Type);
    _database.Execute(sql + ")");
}

void TableWriter::Write(const std::string& tableName, const ContentTable& table,
                        const std::function<bool(std::size_t)>& keep) const
{
    Create(tableName, table.Schema());
    const auto& columns = table.Schema().Columns;
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i == 0 ? "" : ", ") + QuoteIdentifier(columns[i].Name);
        marks += i == 0 ? "?" : ", ?";
    }
    auto insert = _database.Prepare("INSERT INTO " + QuoteIdentifier(tableName) + " (" + names + ") VALUES (" + marks + ")");
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        // An empty keep accepts every row. One that refuses every row still leaves an empty table,
        // since Create has already run.
        if (keep && !keep(row))
            continue;
        const auto& values = table.Row(row);
        // SQL parameters count from 1, so values[0] binds to parameter 1; visit passes Bind the
        // type the value actually holds.
        for (std::size_t i = 0; i < values.size(); ++i)
            std::visit([&](const auto& value) { insert.Bind(static_cast<int>(i + 1), value); }, values[i]);
        insert.Run();
    }
}

}
