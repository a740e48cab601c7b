/*
 * Describes the content tables as constant data: their names, their columns with type and origin,
 * and the keys that must be unique. Small helpers make single columns, AddNumbered adds runs such
 * as Player0 to Player10, and the table functions put these together. The public functions return
 * references to static objects that are built on the first call and live until the program ends.
 * Other code asks for tables and columns by these names as plain text, so a rename here has to be
 * repeated there; the compiler will not notice.
 */
#include "ContentSchema.h"

#include <stdexcept>
#include <string>

namespace korvel {

namespace {
// Text, Integer and Real make columns that the source has to supply; they differ only in the type.
ColumnSchema Text(std::string name)
{
    return { std::move(name), ColumnType::Text, ColumnSource::Required, {} };
}
ColumnSchema Integer(std::string name)
{
    return { std::move(name), ColumnType::Integer, ColumnSource::Required, {} };
}
ColumnSchema Real(std::string name)
{
    return { std::move(name), ColumnType::Real, ColumnSource::Required, {} };
}

// A text column whose empty value means "none"; sources may leave it out.
ColumnSchema OptionalText(std::string name)
{
    return { std::move(name), ColumnType::Text, ColumnSource::Optional, {} };
}

// The record's kind, which sources may leave out.
ColumnSchema Identifier(std::string kind)
{
    return { "Identifier", ColumnType::Text, ColumnSource::Optional, std::move(kind) };
}

// Both ends are included: 0 and 10 add eleven columns, 1 and 4 add four.
void AddNumbered(std::vector<ColumnSchema>& columns, const std::string& prefix, int first, int last)
{
    for (int i = first; i <= last; ++i)
        columns.push_back(Text(prefix + std::to_string(i)));
}

// The false makes the comparison case-sensitive, so ids such as Ab and ab count as different.
UniqueKey Key(std::vector<std::string> columns)
{
    return { std::move(columns), false };
}

// Only Id is unique, so two rows of such a table may share a Name.
TableSchema IdNameTable(std::string name, std::string kind)
{
    return { std::move(name), { Text("Id"), Text("Name"), Identifier(std::move(kind)) }, { "Id" }, { Key({ "Id" }) } };
}

// Name is a unique key as well, because ContentIndex finds formations by Name and keeps the first
// row of each; a second row with the same Name could not be reached.
TableSchema Formations()
{
    TableSchema table {
        "formations", { Text("Id"), Text("Name"), Identifier("Formations") }, { "Id" }, { Key({ "Id" }), Key({ "Name" }) }
    };
    // CheckFormations parses exactly these columns, counting up to SQUAD_CARDS, so a change to the
    // range has to be made in both places.
    AddNumbered(table.Columns, "Player", 0, 10);
    table.Columns.push_back(Text("Lines"));
    return table;
}

TableSchema PreparedSquads()
{
    TableSchema table { "presavedsquads",
                        { Text("Id"), Text("Name"), Identifier("Squads"), Text("Formation") },
                        { "Id" },
                        { Key({ "Id" }), Key({ "Name" }) } };
    AddNumbered(table.Columns, "Player", 0, 10);
    // Not taken from the source: ContentBuilder::Build sets it for each row before the tables are
    // written. The Overall of savedSquads, by contrast, is an ordinary required column.
    table.Columns.push_back({ "Overall", ColumnType::Integer, ColumnSource::Computed, {} });
    return table;
}

TableSchema SbcInfo()
{
    TableSchema table { "SbcInfo", { Text("Id"), Text("Formation") }, { "Id" }, { Key({ "Id" }) } };
    // All of these may be left out. CheckObjective and the PresetPlayers check pass over an empty
    // text, so a missing column just sets no requirement.
    for (const char* column : { "PlayerNum", "PlayerQuality", "Rating", "Chemistry", "DifferentLeague", "SameLeague", "League",
                                "DifferentNation", "SameNation", "Nation", "DifferentClub", "SameClub", "Club", "PresetPlayers" })
        table.Columns.push_back(OptionalText(column));
    return table;
}

TableSchema SavedPacks()
{
    // The empty list at the end means no unique key, so CheckUniqueKeys has nothing to compare and
    // a PackName may occur more than once.
    TableSchema table { "savedPacks", { Text("PackName") }, { "PackName" }, {} };
    // Twelve columns, Player0 to Player11, one more than a squad has.
    AddNumbered(table.Columns, "Player", 0, 11);
    table.Columns.push_back(Text("SelectedPack"));
    table.Columns.push_back(Integer("Score"));
    return table;
}

TableSchema SavedSquads()
{
    // Saved squads may share a Name, unlike the prepared ones, where Name is a key of its own.
    TableSchema table { "savedSquads", { Text("Id"), Text("Name"), Text("Formation") }, { "Id" }, { Key({ "Id" }) } };
    AddNumbered(table.Columns, "Player", 0, 10);
    table.Columns.push_back(Integer("Overall"));
    table.Columns.push_back(Identifier("Squads"));
    return table;
}

TableSchema SavedDraft()
{
    // There is no unique key here either, so rows may repeat a Name.
    TableSchema table { "savedDraft", { Text("Name"), Text("Formation") }, { "Name" }, {} };
    // These are 23 columns, the number that DRAFT_CARDS makes CheckSquads look at.
    AddNumbered(table.Columns, "Player", 0, 22);
    // Matches are numbered from 1, not from 0 like the players.
    AddNumbered(table.Columns, "Match", 1, 4);
    table.Columns.push_back(Integer("Rating"));
    table.Columns.push_back(Integer("Chemistry"));
    table.Columns.push_back(Integer("Overall"));
    return table;
}

TableSchema IdOnly(std::string name)
{
    return { std::move(name), { Text("Id") }, { "Id" }, { Key({ "Id" }) } };
}
}

const TableSchema& ContentSchema::Players()
{
    // A card is identified by Id and ClassId together, so 7:gold and 7:silver are two cards, while
    // a second 7:gold is a duplicate. The name "players" does not reach the players database,
    // where WritePlayers names each table after a quality.
    static const TableSchema table { "players",
                                     { Text("Id"), Text("ClassId"), Text("Name"), Integer("Rating"), Text("Position"),
                                       Text("Pace"), Text("Shoot"), Text("Passing"), Text("Dribbling"), Text("Defending"),
                                       Text("Physical"), Text("Nation"), Text("Club"), Text("Face"), Text("League"),
                                       Real("Classworth"), Text("InPacks"), Text("IsNew"), Integer("Value") },
                                     { "Id", "ClassId" },
                                     { Key({ "Id", "ClassId" }) } };
    return table;
}

const std::vector<TableSchema>& ContentSchema::InfoTables()
{
    // PlayerQuality writes out its key instead of calling Key because it sets the ignore-case
    // flag: its Ids become table names, and SQLite takes Gold and gold for the same table.
    static const std::vector<TableSchema> tables {
        { "PlayerQuality",
          { Text("Id"), Text("Name"), Identifier("Cards"), Integer("SortQuality"), Text("TextColor"), Text("LinesColor"),
            Integer("UniversalLink"), Integer("BrixHero"), Text("ParticleVersion"), Integer("HasFaderImg") },
          { "Id" },
          { { { "Id" }, true } } },
        { "storePacks",
          { Text("Id"), Text("Name"), Text("Description"), Text("PackImg"), Integer("PlayerCount"), Text("OverrideQuality"),
            Text("OverrideRating"), Integer("Cost"), Text("QualityOdds"), OptionalText("AllNation"), OptionalText("AllPosition"),
            OptionalText("AllLeague"), OptionalText("TextPos"), OptionalText("TextColor"), Text("IsPromo"),
            Integer("DailyCount") },
          { "Id" },
          { Key({ "Id" }) } },
        IdNameTable("Nations", "Nations"),
        IdNameTable("Leagues", "Leagues"),
        { "Clubs", { Text("Id"), Text("Name"), Identifier("Clubs"), Text("LeagueId") }, { "Id" }, { Key({ "Id" }) } },
        IdNameTable("Positions", "Positions"),
        Formations(),
        PreparedSquads(),
        { "Achievements",
          { Text("Id"), Integer("Img"), Text("Name"), Text("Description"), Text("Category"), Integer("Value"),
            OptionalText("Reward") },
          { "Id" },
          { Key({ "Id" }) } },
        { "Sbc",
          { Text("Id"), Text("Image"), Text("Name"), Text("Description"), Integer("Category"), Integer("Cost"),
            Integer("SubCategory"), OptionalText("Rewards"), Integer("NoSaving") },
          { "Id" },
          { Key({ "Id" }) } },
        SbcInfo(),
    };
    return tables;
}

// Not part of InfoTables: the odds are measured during the build and not read from a source, and
// Build adds their table only if the number of packs is above 0.
const TableSchema& ContentSchema::PackOdds()
{
    static const TableSchema table { "packOdds",
                                     { Text("Id"), Integer("Packs"), Real("Tier1"), Real("Tier2"), Real("Tier3"), Real("Tier4"),
                                       Real("Tier5"), Real("Guarantee"), Real("Rated84"), Real("Rated86"), Real("Rated90") },
                                     { "Id" },
                                     { Key({ "Id" }) } };
    return table;
}

const std::vector<TableSchema>& ContentSchema::SaveTables()
{
    // savedPlayers and playerWishlist are keyed like the cards themselves, so a second row for the
    // same card is refused as a duplicate; both have a Count column for the number.
    static const std::vector<TableSchema> tables {
        { "savedPlayers", { Text("Id"), Text("ClassId"), Integer("Count") }, { "Id", "ClassId" }, { Key({ "Id", "ClassId" }) } },
        { "savedStorePacks",
          { Text("Id"), Integer("IsPromo"), Integer("Count"), Integer("BoughtCount") },
          { "Id" },
          { Key({ "Id" }) } },
        SavedPacks(),
        { "playerWishlist",
          { Text("Id"), Text("ClassId"), Integer("Count") },
          { "Id", "ClassId" },
          { Key({ "Id", "ClassId" }) } },
        SavedSquads(),
        SavedDraft(),
        IdOnly("savedSbc"),
        IdOnly("dailyMatches"),
        IdOnly("savedAchievements"),
    };
    return tables;
}

}
