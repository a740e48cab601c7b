/*
 * Stores a table's rows and reads or changes single cells by row number and column name. AddRow
 * fixes the width of each row, and the cell accessors rely on it after turning the column name
 * into an index through the schema. A wrong width or unknown column throws std::logic_error.
 */
#include "ContentTable.h"

#include <stdexcept>

namespace korvel {

ContentTable::ContentTable(const TableSchema& schema, std::string sourceLabel)
    : _schema(&schema), _sourceLabel(std::move(sourceLabel))
{
}

void ContentTable::AddRow(std::vector<ContentValue> values)
{
    if (values.size() != _schema->Columns.size())
        throw std::logic_error(_sourceLabel + ": a row needs one value per column");
    _rows.push_back(std::move(values));
}

const ContentValue& ContentTable::Value(std::size_t row, const std::string& column) const
{
    const auto index = _schema->ColumnIndex(column);
    if (!index)
        throw std::logic_error(_schema->Name + " has no column " + column);
    // Only the row needs a bounds check: AddRow let in no row of another width than the schema's.
    return _rows.at(row)[*index];
}

const std::string& ContentTable::Text(std::size_t row, const std::string& column) const
{
    // std::get throws std::bad_variant_access when the cell holds another type; nothing is
    // converted.
    return std::get<std::string>(Value(row, column));
}

int ContentTable::Integer(std::size_t row, const std::string& column) const
{
    return std::get<int>(Value(row, column));
}

double ContentTable::Real(std::size_t row, const std::string& column) const
{
    return std::get<double>(Value(row, column));
}

void ContentTable::SetInteger(std::size_t row, const std::string& column, int value)
{
    const auto index = _schema->ColumnIndex(column);
    if (!index)
        throw std::logic_error(_schema->Name + " has no column " + column);
    _rows.at(row)[*index] = value;
}

std::string ContentTable::RowLabel(std::size_t row) const
{
    std::vector<std::pair<std::string, std::string>> names;
    // A label column that the schema lacks or that holds no text is left out, so building a
    // message does not fail over it.
    for (const auto& column : _schema->LabelColumns)
        if (const auto index = _schema->ColumnIndex(column))
            if (const auto* text = std::get_if<std::string>(&_rows.at(row)[*index]))
                names.emplace_back(column, *text);
    return RowLabel(_sourceLabel, row, names);
}

std::string ContentTable::RowLabel(const std::string& sourceLabel, std::size_t row,
                                   const std::vector<std::pair<std::string, std::string>>& names)
{
    std::string label = sourceLabel + "[" + std::to_string(row) + "]";
    for (std::size_t i = 0; i < names.size(); ++i)
        label += (i == 0 ? " (" : ", ") + names[i].first + " \"" + names[i].second + "\"";
    return names.empty() ? label : label + ")";
}

}
