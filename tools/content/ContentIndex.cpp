/*
 * Turns key texts into row numbers through hash maps filled once from the sources, so rows added
 * or moved later are not seen.
 */
#include "ContentIndex.h"

namespace korvel {

ContentIndex::ContentIndex(const ContentSources& sources)
    : _qualities(ByColumn(sources.InfoTable("PlayerQuality"), "Id")),
      _packs(ByColumn(sources.InfoTable("storePacks"), "Id")),
      _positions(ByColumn(sources.InfoTable("Positions"), "Id")),
      _formations(ByColumn(sources.InfoTable("formations"), "Name")),
      _sbc(ByColumn(sources.InfoTable("Sbc"), "Id"))
{
    const auto& players = sources.Players();
    // Duplicate keys are skipped without complaint, since the index is built before the rules that
    // report them run.
    for (std::size_t row = 0; row < players.RowCount(); ++row)
        _cards.emplace(CardKey(players, row), row);
}

std::string ContentIndex::CardKey(const ContentTable& players, std::size_t row)
{
    // Id 7 with ClassId gold gives 7:gold, the form that squad slots and card rewards use.
    return players.Text(row, "Id") + ":" + players.Text(row, "ClassId");
}

std::optional<std::size_t> ContentIndex::Find(const Rows& rows, const std::string& key)
{
    const auto found = rows.find(key);
    if (found == rows.end())
        return std::nullopt;
    return found->second;
}

ContentIndex::Rows ContentIndex::ByColumn(const ContentTable& table, const std::string& column)
{
    Rows rows;
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        rows.emplace(table.Text(row, column), row);
    return rows;
}

}
