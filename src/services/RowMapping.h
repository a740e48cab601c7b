#pragma once
#include "services/SqlStatement.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace korvel {

// Maps result rows onto records by column name, ignoring case. Columns without a field
// are ignored, fields without a column keep their defaults.
template <typename Record>
class RowMapping {
public:
    RowMapping& Text(std::string column, std::string Record::*field)
    {
        return Add(std::move(column), [field](Record& r, const SqlStatement& s, int c) { r.*field = s.ColumnText(c); });
    }
    RowMapping& Int(std::string column, int Record::*field)
    {
        return Add(std::move(column), [field](Record& r, const SqlStatement& s, int c) { r.*field = s.ColumnInt(c); });
    }
    RowMapping& Real(std::string column, float Record::*field)
    {
        return Add(std::move(column),
                   [field](Record& r, const SqlStatement& s, int c) { r.*field = static_cast<float>(s.ColumnDouble(c)); });
    }
    // A text field reached through an accessor (numbered columns such as Player0 ... Player10).
    RowMapping& TextAt(std::string column, std::function<std::string&(Record&)> field)
    {
        return Add(std::move(column), [field](Record& r, const SqlStatement& s, int c) { field(r) = s.ColumnText(c); });
    }

    // Reads every remaining row of the statement.
    std::vector<Record> ReadAll(SqlStatement& statement) const
    {
        std::vector<Record> records;
        ReadEach(statement, [&records](Record&& record) { records.push_back(std::move(record)); });
        return records;
    }

    template <typename Sink>
    void ReadEach(SqlStatement& statement, Sink&& sink) const
    {
        // Resolve the columns once per query, not once per row.
        std::vector<const Setter*> setters(static_cast<std::size_t>(statement.ColumnCount()), nullptr);
        for (int c = 0; c < statement.ColumnCount(); ++c) {
            const auto name = Lower(statement.ColumnName(c));
            for (const auto& entry : _fields)
                if (entry.column == name) {
                    setters[static_cast<std::size_t>(c)] = &entry.setter;
                    break;
                }
        }
        while (statement.Step()) {
            Record record {};
            for (std::size_t c = 0; c < setters.size(); ++c)
                if (setters[c])
                    (*setters[c])(record, statement, static_cast<int>(c));
            sink(std::move(record));
        }
    }

private:
    using Setter = std::function<void(Record&, const SqlStatement&, int)>;
    struct Entry {
        std::string column;
        Setter setter;
    };

    static std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return text;
    }
    RowMapping& Add(std::string column, Setter setter)
    {
        _fields.push_back(Entry { Lower(std::move(column)), std::move(setter) });
        return *this;
    }

    std::vector<Entry> _fields;
};

}
