/*
 * Builds one empty table per schema and finds tables by name. The constructor labels each table
 * with its source, and the four lookups share one linear search that throws std::out_of_range for
 * a name no schema has.
 */
#include "ContentSources.h"
#include "ContentSchema.h"

#include <stdexcept>
#include <string>

namespace korvel {

namespace {
// Tables is deduced as const or not from the vector passed, so one body serves both kinds of
// lookup.
template <typename Tables>
auto& Find(Tables& tables, std::string_view name)
{
    for (auto& table : tables)
        if (table.Schema().Name == name)
            return table;
    throw std::out_of_range("no table " + std::string(name));
}
}

ContentSources::ContentSources() : _players(ContentSchema::Players(), ContentSchema::PLAYERS_SOURCE)
{
    for (const auto& schema : ContentSchema::InfoTables())
        _info.emplace_back(schema, schema.Name + ".json");
    for (const auto& schema : ContentSchema::SaveTables())
        _saved.emplace_back(schema, std::string(ContentSchema::SAVE_SOURCE) + " " + schema.Name);
}

ContentTable& ContentSources::InfoTable(std::string_view name)
{
    return Find(_info, name);
}
const ContentTable& ContentSources::InfoTable(std::string_view name) const
{
    return Find(_info, name);
}
ContentTable& ContentSources::SaveTable(std::string_view name)
{
    return Find(_saved, name);
}
const ContentTable& ContentSources::SaveTable(std::string_view name) const
{
    return Find(_saved, name);
}

}
