#pragma once
#include "ContentTable.h"

#include "services/SqlDatabase.h"

#include <functional>
#include <string>

namespace korvel {

// Writes one content table into a database: the table with its exact column names and SQL
// types, then its rows, every value a bound parameter.
class TableWriter {
public:
    explicit TableWriter(const SqlDatabase& database) : _database(database) { }

    // tableName comes from the schema or the content's quality list; it is quoted as a name.
    // When keep is given, only the rows it accepts are written (the cards of one quality).
    void Write(const std::string& tableName, const ContentTable& table, const std::function<bool(std::size_t)>& keep = {}) const;

private:
    void Create(const std::string& tableName, const TableSchema& schema) const;

    const SqlDatabase& _database;
};

}
