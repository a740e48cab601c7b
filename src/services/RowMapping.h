#pragma once
#include "services/SqlStatement.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

namespace korvel {

// Maps result rows onto records by column name, ignoring case. Columns without a field
// are ignored, fields without a column keep their defaults. A column is set through a
// member pointer chosen by its kind, with no call through a function object: the catalogue
// maps tens of thousands of rows at every start.
template <typename Record>
class RowMapping {
public:
    RowMapping& Text(std::string column, std::string Record::*field)
    {
        return Add(std::move(column), Entry { .What = Kind::Text, .TextField = field });
    }
    RowMapping& Int(std::string column, int Record::*field)
    {
        return Add(std::move(column), Entry { .What = Kind::Int, .IntField = field });
    }
    RowMapping& Real(std::string column, float Record::*field)
    {
        return Add(std::move(column), Entry { .What = Kind::Real, .RealField = field });
    }
    // One element of an array of texts (numbered columns such as Player0 ... Player10).
    template <auto Array>
    RowMapping& TextAt(std::string column, std::size_t index)
    {
        return Add(std::move(column),
                   Entry { .What = Kind::TextAt,
                           .Element = [](Record& record, std::size_t i) -> std::string& { return (record.*Array).at(i); },
                           .Index = index });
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
        std::vector<std::pair<int, const Entry*>> columns;
        for (int c = 0; c < statement.ColumnCount(); ++c) {
            const auto name = Lower(statement.ColumnName(c));
            for (const auto& entry : _fields)
                if (entry.Column == name) {
                    columns.emplace_back(c, &entry);
                    break;
                }
        }
        while (statement.Step()) {
            Record record {};
            for (const auto& [c, entry] : columns)
                Set(record, *entry, statement, c);
            sink(std::move(record));
        }
    }

private:
    enum class Kind { Text, Int, Real, TextAt };
    struct Entry {
        std::string Column;
        Kind What = Kind::Text;
        std::string Record::*TextField = nullptr;
        int Record::*IntField = nullptr;
        float Record::*RealField = nullptr;
        std::string& (*Element)(Record&, std::size_t) = nullptr;
        std::size_t Index = 0;
    };

    static void Set(Record& record, const Entry& entry, const SqlStatement& statement, int c)
    {
        switch (entry.What) {
        case Kind::Text:
            record.*entry.TextField = statement.ColumnText(c);
            break;
        case Kind::Int:
            record.*entry.IntField = statement.ColumnInt(c);
            break;
        case Kind::Real:
            record.*entry.RealField = static_cast<float>(statement.ColumnDouble(c));
            break;
        case Kind::TextAt:
            entry.Element(record, entry.Index) = statement.ColumnText(c);
            break;
        }
    }
    static std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return text;
    }
    RowMapping& Add(std::string column, Entry entry)
    {
        entry.Column = Lower(std::move(column));
        _fields.push_back(std::move(entry));
        return *this;
    }

    std::vector<Entry> _fields;
};

}
