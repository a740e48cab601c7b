/*
 * Runs the whole content build: the sources are read, indexed and checked, the squad overalls and,
 * on request, the pack odds are computed, and the results go to four staged paths, three databases
 * and a folder of card images. The helpers each fill one of those paths. Build moves them into
 * place only after the last one is written, so an error thrown while reading, checking or writing
 * ends the run before the first move.
 */
#include "ContentBuilder.h"
#include "ContentIndex.h"
#include "ContentRules.h"
#include "ContentSchema.h"
#include "PackOddsTable.h"
#include "SourceReader.h"
#include "SquadOverall.h"
#include "StagedOutput.h"
#include "TableWriter.h"

#include "art/CardBackgrounds.h"
#include "config/BuildConfig.h"
#include "core/Log.h"
#include "services/SqlDatabase.h"

namespace korvel {

namespace {
constexpr const char* CARDS_FOLDER = "Cards";

void WritePlayers(const ContentSources& sources, const std::filesystem::path& path)
{
    SqlDatabase database(path, config::DATABASE_KEY, SqlDatabase::Mode::Create);
    SqlTransaction transaction(database);
    const TableWriter writer(database);
    const auto& qualities = sources.InfoTable("PlayerQuality");
    const auto& players = sources.Players();
    // One table per quality, in quality order, also for a quality without cards: the game
    // reads the union of all of them.
    for (std::size_t quality = 0; quality < qualities.RowCount(); ++quality) {
        const auto& id = qualities.Text(quality, "Id");
        // Table names come straight from the quality Ids, which is why the rules refuse Ids that
        // differ only in case or start with sqlite_. Each card matches one quality at most, and
        // CheckCards has made sure that it matches one.
        writer.Write(id, players, [&](std::size_t row) { return players.Text(row, "ClassId") == id; });
    }
    transaction.Commit();
}

void WriteTables(const std::vector<ContentTable>& tables, const std::filesystem::path& path)
{
    SqlDatabase database(path, config::DATABASE_KEY, SqlDatabase::Mode::Create);
    SqlTransaction transaction(database);
    const TableWriter writer(database);
    for (const auto& table : tables)
        writer.Write(table.Schema().Name, table);
    transaction.Commit();
}

void WriteCards(const ContentTable& qualities, const std::filesystem::path& folder)
{
    // CardArt is filled by position, so the values have to stay in the order of its fields; two
    // swapped colours or two swapped integers would still compile.
    std::vector<CardArt> cards;
    for (std::size_t row = 0; row < qualities.RowCount(); ++row)
        cards.push_back({ qualities.Text(row, "Id"), qualities.Integer(row, "SortQuality"), qualities.Text(row, "TextColor"),
                          qualities.Text(row, "LinesColor"), qualities.Integer(row, "BrixHero"),
                          qualities.Integer(row, "UniversalLink"), qualities.Integer(row, "HasFaderImg") });
    WriteCardBackgrounds(cards, folder);
}
}

ContentBuilder::ContentBuilder(std::filesystem::path sourcesDir, std::filesystem::path outDir, int playerScale, int oddsPacks)
    : _sourcesDir(std::move(sourcesDir)), _outDir(std::move(outDir)), _playerScale(playerScale), _oddsPacks(oddsPacks)
{
}

void ContentBuilder::Build() const
{
    auto sources = SourceReader(_sourcesDir, _playerScale).Read();
    const ContentIndex index(sources);
    // Throws before the output folder is touched, and before the overalls are computed, so those
    // only see squads whose formation and cards were found.
    ContentRules(sources, index).Check().RefuseIfAny();

    auto& squads = sources.InfoTable("presavedsquads");
    // The index holds row numbers; setting a cell moves no row, so it stays valid during this
    // loop.
    const SquadOverall overall(sources, index);
    for (std::size_t row = 0; row < squads.RowCount(); ++row)
        squads.SetInteger(row, "Overall", overall.Of(squads, row));

    // This is a separate copy, so it has to be taken after Overall is filled in. The odds table is
    // added to the copy and sources does not gain it.
    auto infoTables = sources.InfoTables();
    if (_oddsPacks > 0) {
        // A fixture's pack may break the pack rules on purpose; the draw's complaints about it
        // would come once per pack opened.
        Log::SetQuiet(true);
        infoTables.push_back(PackOddsTable(sources, _oddsPacks).Table());
        Log::SetQuiet(false);
    }

    std::filesystem::create_directories(_outDir);
    StagedOutput players(_outDir / ContentSchema::PLAYERS_DATABASE);
    StagedOutput info(_outDir / ContentSchema::INFO_DATABASE);
    StagedOutput saved(_outDir / ContentSchema::SAVE_DATABASE);
    StagedOutput cards(_outDir / CARDS_FOLDER);
    WritePlayers(sources, players.Path());
    WriteTables(infoTables, info.Path());
    WriteTables(sources.SaveTables(), saved.Path());
    WriteCards(sources.InfoTable("PlayerQuality"), cards.Path());

    players.MoveIntoPlace();
    info.MoveIntoPlace();
    saved.MoveIntoPlace();
    cards.MoveIntoPlace();
}

}
