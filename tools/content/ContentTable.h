#pragma once
#include "TableSchema.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

// A checked source value: text, whole number or real, as its column's type says.
using ContentValue = std::variant<std::string, int, double>;

// The rows of one table as read from its source, one value per schema column in column order.
class ContentTable {
public:
    // sourceLabel names the source in messages ("players.json", "saved.json savedPlayers").
    ContentTable(const TableSchema& schema, std::string sourceLabel);

    const TableSchema& Schema() const { return *_schema; }
    const std::string& SourceLabel() const { return _sourceLabel; }
    // For rows that come from elsewhere than the table's own file (generated cards).
    void SetSourceLabel(std::string sourceLabel) { _sourceLabel = std::move(sourceLabel); }
    std::size_t RowCount() const { return _rows.size(); }

    void AddRow(std::vector<ContentValue> values);
    const std::vector<ContentValue>& Row(std::size_t row) const { return _rows[row]; }

    const std::string& Text(std::size_t row, const std::string& column) const;
    int Integer(std::size_t row, const std::string& column) const;
    double Real(std::size_t row, const std::string& column) const;
    void SetInteger(std::size_t row, const std::string& column, int value);

    // Names a row for messages: players.json[12] (Id "158", ClassId "gold").
    std::string RowLabel(std::size_t row) const;
    // The same form from the label columns' texts, for rows not (yet) in a table.
    static std::string RowLabel(const std::string& sourceLabel, std::size_t row,
                                const std::vector<std::pair<std::string, std::string>>& names);

private:
    const ContentValue& Value(std::size_t row, const std::string& column) const;

    const TableSchema* _schema;
    std::string _sourceLabel;
    std::vector<std::vector<ContentValue>> _rows;
};

}
