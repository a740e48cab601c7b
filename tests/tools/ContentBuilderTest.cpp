/*
 * Tests the content builder from the outside, by its exit code, its error lines and the databases
 * and images it writes. Tests of normal output read the package already built from the "basic"
 * fixture, while tests that need other content take that fixture's tables or make their own,
 * change them in memory and run the builder through FixtureContent. The refusal cases are a table
 * of single breakages, run one by one through the same parameterised test. Most expected values
 * depend on the rows of the "basic" fixture and their order, so a change to that fixture has to be
 * carried over here.
 */
#include "support/FixtureContent.h"

#include "config/BuildConfig.h"
#include "services/SqlDatabase.h"
#include "services/SqlError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The finished package of the fixture, shared by several tests. FixtureContent::Fixture("basic")
// gives the source tables instead, for tests that build their own variant.
const fs::path BASIC = fs::path(KORVEL_FIXTURES_DIR) / "basic";

// Read-only, so a test cannot alter the shared package for the ones that run after it.
SqlDatabase Open(const fs::path& file)
{
    return SqlDatabase(file, config::DATABASE_KEY, SqlDatabase::Mode::ReadOnly);
}

// A table's columns as "Name type, Name type, ...", in table order. The table-info pragma
// reports declared types in capitals.
std::string Columns(const SqlDatabase& database, const std::string& table)
{
    auto statement = database.Prepare("SELECT name, lower(type) FROM pragma_table_info(?)");
    statement.Bind(1, table);
    std::string columns;
    while (statement.Step())
        columns += (columns.empty() ? "" : ", ") + statement.ColumnText(0) + " " + statement.ColumnText(1);
    return columns;
}

// Returned as a set, so the order in which the builder creates its tables does not matter.
std::set<std::string> Tables(const SqlDatabase& database)
{
    auto statement = database.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    std::set<std::string> tables;
    while (statement.Step())
        tables.insert(statement.ColumnText(0));
    return tables;
}

// Both ends are included: Numbered("Match", 1, 4) gives "Match1 text, Match2 text, Match3 text,
// Match4 text", with no comma at either end, so the callers add their own separators.
std::string Numbered(const std::string& prefix, int first, int last)
{
    std::string columns;
    for (int i = first; i <= last; ++i)
        columns += (i == first ? "" : ", ") + prefix + std::to_string(i) + " text";
    return columns;
}

// Column order counts here, because it is compared as one string with what Columns returns. Every
// quality's table shares this layout.
const std::string PLAYER_COLUMNS = "Id text, ClassId text, Name text, Rating integer, Position text, Pace text, Shoot text, "
                                   "Passing text, Dribbling text, Defending text, Physical text, Nation text, Club text, "
                                   "Face text, League text, Classworth real, InPacks text, IsNew text, Value integer";

// A table's name and its expected columns, written exactly as the Columns function returns them:
// lower-case types, with a comma and a space between columns.
struct TableCase {
    std::string Table;
    std::string Columns;
};

// Works in both directions: each expected table must have the right columns, and the file must
// hold no table beyond those listed. The EXPECT checks carry on after a failure, so one run shows
// every table that differs.
void ExpectTables(const fs::path& file, const std::vector<TableCase>& expected)
{
    const auto database = Open(file);
    std::set<std::string> names;
    for (const auto& table : expected) {
        names.insert(table.Table);
        EXPECT_EQ(Columns(database, table.Table), table.Columns) << file.filename() << " " << table.Table;
    }
    EXPECT_EQ(Tables(database), names) << file.filename();
}

TEST(BuiltContent, InfoDatabaseHoldsEveryContentTableWithItsColumnsAndTypes)
{
    // Numbered("Player", 0, 10) stands for the eleven squad slots. Overall in presavedsquads is
    // worked out by the builder, so it belongs in this list although a source row may not give it.
    ExpectTables(
        BASIC / "info23.db",
        {
            { "PlayerQuality",
              "Id text, Name text, Identifier text, SortQuality integer, TextColor text, LinesColor text, "
              "UniversalLink integer, BrixHero integer, ParticleVersion text, HasFaderImg integer" },
            { "storePacks",
              "Id text, Name text, Description text, PackImg text, PlayerCount integer, OverrideQuality text, "
              "OverrideRating text, Cost integer, QualityOdds text, AllNation text, AllPosition text, "
              "AllLeague text, TextPos text, TextColor text, IsPromo text, DailyCount integer" },
            { "Nations", "Id text, Name text, Identifier text" },
            { "Leagues", "Id text, Name text, Identifier text" },
            { "Clubs", "Id text, Name text, Identifier text, LeagueId text" },
            { "Positions", "Id text, Name text, Identifier text" },
            { "formations", "Id text, Name text, Identifier text, " + Numbered("Player", 0, 10) + ", Lines text" },
            { "presavedsquads",
              "Id text, Name text, Identifier text, Formation text, " + Numbered("Player", 0, 10) + ", Overall integer" },
            { "Achievements", "Id text, Img integer, Name text, Description text, Category text, Value integer, Reward text" },
            { "Sbc",
              "Id text, Image text, Name text, Description text, Category integer, Cost integer, SubCategory integer, "
              "Rewards text, NoSaving integer" },
            { "SbcInfo",
              "Id text, Formation text, PlayerNum text, PlayerQuality text, Rating text, Chemistry text, "
              "DifferentLeague text, SameLeague text, League text, DifferentNation text, SameNation text, "
              "Nation text, DifferentClub text, SameClub text, Club text, PresetPlayers text" },
            { "packOdds",
              "Id text, Packs integer, Tier1 real, Tier2 real, Tier3 real, Tier4 real, Tier5 real, Guarantee real, "
              "Rated84 real, Rated86 real, Rated90 real" },
        });
}

TEST(BuiltContent, SaveDatabaseHoldsEverySaveTableWithItsColumnsAndTypes)
{
    // The layouts are close to those of the info database but not the same: savedSquads has
    // Identifier as its last column, where presavedsquads has it third. The player ranges differ
    // too, with twelve columns in savedPacks and twenty-three in savedDraft.
    ExpectTables(
        BASIC / "saved23.db",
        {
            { "savedPlayers", "Id text, ClassId text, Count integer" },
            { "savedStorePacks", "Id text, IsPromo integer, Count integer, BoughtCount integer" },
            { "savedPacks", "PackName text, " + Numbered("Player", 0, 11) + ", SelectedPack text, Score integer" },
            { "playerWishlist", "Id text, ClassId text, Count integer" },
            { "savedSquads",
              "Id text, Name text, Formation text, " + Numbered("Player", 0, 10) + ", Overall integer, Identifier text" },
            { "savedDraft",
              "Name text, Formation text, " + Numbered("Player", 0, 22) + ", " + Numbered("Match", 1, 4)
                  + ", Rating integer, Chemistry integer, Overall integer" },
            { "savedSbc", "Id text" },
            { "dailyMatches", "Id text" },
            { "savedAchievements", "Id text" },
        });
}

TEST(BuiltContent, PlayersDatabaseHasOneTablePerQualityHoldingItsOwnCards)
{
    // Table names are the quality ids themselves, so a quality added to the fixture needs an entry
    // here and in the card image test.
    std::vector<TableCase> expected;
    for (const char* quality : { "bronze", "silver", "gold", "flashback", "totw", "hero", "icon" })
        expected.push_back({ quality, PLAYER_COLUMNS });
    ExpectTables(BASIC / "players23.db", expected);

    const auto database = Open(BASIC / "players23.db");
    for (const auto& table : expected) {
        // A table name cannot be a bound parameter, so it is quoted into the text, while the same
        // name is bound as the ClassId that every row must have. A single gold card in the silver
        // table would make the count 1.
        auto strays = database.Prepare("SELECT count(*) FROM " + QuoteIdentifier(table.Table) + " WHERE ClassId <> ?");
        strays.Bind(1, table.Table);
        ASSERT_TRUE(strays.Step());
        EXPECT_EQ(strays.ColumnInt(0), 0) << table.Table;
    }
    // typeof gives the type of the stored value, not of the column, so this shows that the numbers
    // really went in as numbers. InPacks is the text "0", in line with its text column.
    auto card = database.Prepare(
        "SELECT Name, Rating, typeof(Rating), Classworth, typeof(Classworth), InPacks FROM gold WHERE Id = ?");
    card.Bind(1, "3001");
    ASSERT_TRUE(card.Step());
    EXPECT_EQ(card.ColumnText(0), "Luca Ferrante");
    EXPECT_EQ(card.ColumnInt(1), 91);
    EXPECT_EQ(card.ColumnText(2), "integer");
    EXPECT_DOUBLE_EQ(card.ColumnDouble(3), 10.1);
    EXPECT_EQ(card.ColumnText(4), "real");
    EXPECT_EQ(card.ColumnText(5), "0");
}

TEST(BuiltContent, FilesAreEncryptedAndOpenOnlyWithTheKey)
{
    for (const char* file : { "players23.db", "info23.db", "saved23.db" }) {
        std::ifstream stream(BASIC / file, std::ios::binary);
        // An unencrypted SQLite file starts with the fifteen characters "SQLite format 3" and a
        // zero byte. The explicit length of 16 in the comparison keeps that zero; without it the
        // text would stop at fifteen characters and could never equal the header, so the check
        // would prove nothing.
        std::string header(16, '\0');
        stream.read(header.data(), static_cast<std::streamsize>(header.size()));
        EXPECT_NE(header, std::string("SQLite format 3\0", 16)) << file;
        // Paired with the next check: the same file must open with the right key, which shows that
        // the error here comes from the key and not from a missing or damaged file.
        EXPECT_THROW(SqlDatabase(BASIC / file, "not-the-key", SqlDatabase::Mode::ReadOnly), SqlError) << file;
        EXPECT_NO_THROW(Open(BASIC / file)) << file;
    }
}

TEST(BuiltContent, CardsHoldBothBackgroundsOfEveryQualityAndTheDecoyPair)
{
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(BASIC / "Cards"))
        files.insert(entry.path().filename().string());
    // Two default images and two for each of seven qualities make 16 files. Comparing whole sets
    // makes a leftover file fail just as a missing one does, and hides the unspecified order of
    // the directory listing.
    std::set<std::string> expected { "defaultFull.png", "defaultSmall.png" };
    for (const char* quality : { "bronze", "silver", "gold", "flashback", "totw", "hero", "icon" }) {
        expected.insert(std::string(quality) + "Full.png");
        expected.insert(std::string(quality) + "Small.png");
    }
    EXPECT_EQ(files, expected);
}

TEST(BuiltContent, OmittedIdentifiersAreFilledWithTheRecordsKind)
{
    const auto database = Open(BASIC / "info23.db");
    // The kind is not always the table's name: qualities get "Cards" and prepared squads get
    // "Squads".
    for (const auto& [table, kind] : std::vector<std::pair<std::string, std::string>> { { "PlayerQuality", "Cards" },
                                                                                        { "Nations", "Nations" },
                                                                                        { "Leagues", "Leagues" },
                                                                                        { "Clubs", "Clubs" },
                                                                                        { "Positions", "Positions" },
                                                                                        { "formations", "Formations" },
                                                                                        { "presavedsquads", "Squads" } }) {
        // The comparison gives 1 or 0 for each row, so its sum counts the matching rows: three
        // rows with one stray give 2 against 3. The check that the count is above zero keeps an
        // empty table from passing with nothing compared.
        auto others = database.Prepare("SELECT count(*), sum(Identifier = ?) FROM " + QuoteIdentifier(table));
        others.Bind(1, kind);
        ASSERT_TRUE(others.Step());
        EXPECT_GT(others.ColumnInt(0), 0) << table;
        EXPECT_EQ(others.ColumnInt(1), others.ColumnInt(0)) << table;
    }
}

// The fixture's prepared squads land in every daily band and every draft band.
TEST(BuiltContent, PreparedSquadsCarryTheirComputedOverall)
{
    const auto database = Open(BASIC / "info23.db");
    auto squads = database.Prepare("SELECT Id, Overall FROM presavedsquads");
    std::vector<std::pair<std::string, int>> overall;
    while (squads.Step())
        overall.emplace_back(squads.ColumnText(0), squads.ColumnInt(1));
    // Pairs of squad Id and Overall, compared in the order the query returns them. Changing a
    // card's rating, position or links in the fixture can move these totals.
    const std::vector<std::pair<std::string, int>> expected {
        { "1", 175 }, { "2", 183 }, { "3", 185 }, { "4", 189 }, { "5", 184 }
    };
    EXPECT_EQ(overall, expected);
}

// Eleven cards in a 4-4-2, in their own positions, all rated 80.
FixtureContent::Tables ElevenCards(const std::function<json(int)>& ties)
{
    // `ties` supplies the Nation, Club and League of the card in a given slot, which are the only
    // things that differ between the squads made here.
    FixtureContent::Tables tables;
    tables["PlayerQuality"] = json::array({ { { "Id", "gold" },
                                              { "Name", "Gold" },
                                              { "SortQuality", 3 },
                                              { "TextColor", "#FFFFFF" },
                                              { "LinesColor", "#000000" },
                                              { "UniversalLink", 0 },
                                              { "BrixHero", 0 },
                                              { "ParticleVersion", "0" },
                                              { "HasFaderImg", 0 } } });
    // Indexed by slot and used both for the formation's slot and for the card placed there, so
    // every card plays in its own position. The Positions table below lists the eight distinct
    // codes once each.
    const char* positions[] = { "ST", "ST", "LM", "RM", "CM", "CM", "LB", "CB", "CB", "RB", "GK" };
    tables["Positions"] = json::array();
    for (const char* code : { "ST", "LM", "RM", "CM", "LB", "CB", "RB", "GK" })
        tables["Positions"].push_back({ { "Id", code }, { "Name", code } });
    // The slot numbers in Lines follow the positions array above: "4:7" links the CM in slot 4 to
    // the CB in slot 7. The squad below refers to this formation by its Name, "4-4-2", not by its
    // Id.
    json formation = { { "Id", "442" },
                       { "Name", "4-4-2" },
                       { "Lines", "0:1/0:4/1:5/2:0/3:1/2:4/4:5/5:3/2:6/3:9/4:7/5:8/6:7/7:8/8:9/7:10/8:10" } };
    json squad = { { "Id", "s" }, { "Name", "Test Squad" }, { "Formation", "4-4-2" } };
    const char* spots[] = { "38:86", "62:86", "10:62", "90:62", "38:56", "62:56", "10:30", "38:24", "62:24", "90:30", "50:8" };
    tables["players"] = json::array();
    for (int slot = 0; slot < 11; ++slot) {
        // For slot 0 this gives the formation text "38:86:ST" and, on the next line, the card key
        // "0:gold", which matches the Id and ClassId of the card added in the same pass.
        formation["Player" + std::to_string(slot)] = std::string(spots[slot]) + ":" + positions[slot];
        squad["Player" + std::to_string(slot)] = std::to_string(slot) + ":gold";
        json card = { { "Id", std::to_string(slot) },
                      { "ClassId", "gold" },
                      { "Name", "Card " + std::to_string(slot) },
                      { "Rating", 80 },
                      { "Position", positions[slot] },
                      { "Pace", "80" },
                      { "Shoot", "80" },
                      { "Passing", "80" },
                      { "Dribbling", "80" },
                      { "Defending", "80" },
                      { "Physical", "80" },
                      { "Face", "" },
                      { "Classworth", 8.0 },
                      { "InPacks", "1" },
                      { "IsNew", "0" },
                      { "Value", 1000 } };
        // Merges the caller's fields into the card. The three columns are not set above, so `ties`
        // has to return all of them.
        card.update(ties(slot));
        tables["players"].push_back(card);
    }
    tables["formations"] = json::array({ formation });
    tables["presavedsquads"] = json::array({ squad });
    return tables;
}

// Reads the first row only, which is enough for the single squad of ElevenCards.
int OverallOf(const fs::path& out)
{
    auto squad = Open(out / "info23.db").Prepare("SELECT Overall FROM presavedsquads");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns an int.
    EXPECT_TRUE(squad.Step());
    return squad.ColumnInt(0);
}

TEST(BuiltContent, OverallIsRatingPlusChemistryOfTheSquadModel)
{
    // Shared club and nation: every slot 10, capped at 100. Nothing shared: links of
    // strength 0 leave each slot 4 (fit 3, lowest band).
    const FixtureContent oneClub(ElevenCards([](int) {
        return json { { "Nation", "1" }, { "Club", "1" }, { "League", "13" } };
    }));
    // Eleven slots at 10 would be 110, so this also exercises the cap: rating 80 plus chemistry
    // 100 gives 180.
    EXPECT_EQ(OverallOf(oneClub.Build()), 80 + 100);
    const FixtureContent strangers(ElevenCards([](int slot) {
        // Slot 3 gets "n3", "c3" and "l3", so no two cards have anything in common.
        const auto own = std::to_string(slot);
        return json { { "Nation", "n" + own }, { "Club", "c" + own }, { "League", "l" + own } };
    }));
    // Eleven slots at 4 are 44, well under the cap, so the expected Overall is 124.
    EXPECT_EQ(OverallOf(strangers.Build()), 80 + 44);
}

TEST(BuiltContent, SaveDatabaseGetsTheStartingRowsAndOptionalColumnsTheirDefaults)
{
    auto tables = FixtureContent::Fixture("basic");
    // Unlike the other sources, which are arrays of rows, "saved" is an object that maps each save
    // table to its starting rows.
    tables["saved"] = { { "savedPlayers", json::array({ { { "Id", "1001" }, { "ClassId", "silver" }, { "Count", 2 } } }) },
                        { "savedStorePacks",
                          json::array({ { { "Id", "2" }, { "IsPromo", 0 }, { "Count", 3 }, { "BoughtCount", 0 } } }) } };
    // A given Identifier must survive, where an omitted one would be filled with "Nations". The
    // next line removes an optional column to see what the builder puts in its place. Both edits
    // hit the first row, which has Id "1" in either table and is read back by that Id below.
    tables["Nations"][0]["Identifier"] = "Flags";
    tables["storePacks"][0].erase("AllNation");
    const FixtureContent content(tables);
    const auto out = content.Build();

    const auto saved = Open(out / "saved23.db");
    auto cards = saved.Prepare("SELECT Id, ClassId, Count FROM savedPlayers");
    ASSERT_TRUE(cards.Step());
    // Joins the three columns so that one comparison covers the whole row. The Step after it must
    // find nothing, which shows that the save holds exactly the one starting card.
    EXPECT_EQ(cards.ColumnText(0) + ":" + cards.ColumnText(1) + "x" + std::to_string(cards.ColumnInt(2)), "1001:silverx2");
    EXPECT_FALSE(cards.Step());
    auto packs = saved.Prepare("SELECT Id, Count FROM savedStorePacks");
    ASSERT_TRUE(packs.Step());
    EXPECT_EQ(packs.ColumnText(0), "2");
    EXPECT_EQ(packs.ColumnInt(1), 3);

    const auto info = Open(out / "info23.db");
    auto nation = info.Prepare("SELECT Identifier FROM Nations WHERE Id = '1'");
    ASSERT_TRUE(nation.Step());
    EXPECT_EQ(nation.ColumnText(0), "Flags");
    // typeof tells a stored text from a missing value, for which it would give "null".
    auto pack = info.Prepare("SELECT AllNation, typeof(AllNation) FROM storePacks WHERE Id = '1'");
    ASSERT_TRUE(pack.Step());
    EXPECT_EQ(pack.ColumnText(0), "");
    EXPECT_EQ(pack.ColumnText(1), "text");
}

// One breakage and the complaint it must cause. Change edits the tables before they are written
// out as sources; Tamper edits the written files, for faults that a table in memory cannot hold,
// such as cut-off JSON or a file that is gone. Name also becomes part of the test's name, so it
// has to be unique.
struct RefusalCase {
    std::string Name;
    std::function<void(FixtureContent::Tables&)> Change;
    std::string Expected; // a line of the builder's errors starts with this
    std::function<void(const fs::path& sources)> Tamper = {};
};

// Fields in `changes` replace those of the same name and leave the rest as they were. The source
// row is not touched, so a case can append a near-duplicate of it.
json Copy(const json& row, const json& changes)
{
    json copy = row;
    copy.update(changes);
    return copy;
}

// Expected texts carry the row's index and Id in the "basic" fixture, so players[3] must stay card
// 1004 and storePacks[2] must stay pack 2. An appended row takes the next free index: the fixture
// has five leagues, so the added one is Leagues.json[5]. Only the start of the line is compared,
// so a text may stop before the end of the message. Values are chosen to break a single rule:
// 3000000000 is a whole number but exceeds the 32-bit limit of 2147483647, and slot 11 is one past
// the last.
const std::vector<RefusalCase> REFUSALS {
    { "malformed JSON", [](auto&) {}, "players.json: malformed JSON",
      [](const fs::path& sources) { std::ofstream(sources / "players.json") << "[{\"Id\": \"1\","; } },
    { "missing source file", [](auto&) {}, "Nations.json: missing",
      [](const fs::path& sources) { fs::remove(sources / "Nations.json"); } },
    { "row that is not an object", [](auto& t) { t["Leagues"].push_back("13"); }, "Leagues.json[5]: must be an object" },
    { "missing column", [](auto& t) { t["players"][3].erase("Rating"); },
      "players.json[3] (Id \"1004\", ClassId \"silver\"): missing column Rating" },
    { "text for a number", [](auto& t) { t["players"][3]["Rating"] = "69"; },
      "players.json[3] (Id \"1004\", ClassId \"silver\"): column Rating must be a whole number, not \"69\"" },
    { "fraction for a whole number", [](auto& t) { t["storePacks"][2]["PlayerCount"] = 2.5; },
      "storePacks.json[2] (Id \"2\"): column PlayerCount must be a whole number, not 2.5" },
    { "number beyond 32 bits", [](auto& t) { t["storePacks"][2]["Cost"] = 3000000000LL; },
      "storePacks.json[2] (Id \"2\"): column Cost must be a whole number, not 3000000000" },
    { "number for a text", [](auto& t) { t["Clubs"][1]["LeagueId"] = 13; },
      "Clubs.json[1] (Id \"2\"): column LeagueId must be a string, not 13" },
    { "unknown column", [](auto& t) { t["Nations"][0]["Nmae"] = "Vestmark"; },
      "Nations.json[0] (Id \"1\"): unknown column Nmae" },
    { "Overall given", [](auto& t) { t["presavedsquads"][0]["Overall"] = 170; },
      "presavedsquads.json[0] (Id \"1\"): Overall is computed by the builder" },
    { "card of no quality", [](auto& t) { t["players"][0]["ClassId"] = "platinum"; },
      "players.json[0] (Id \"1001\", ClassId \"platinum\"): ClassId \"platinum\" names no quality" },
    { "card of no position", [](auto& t) { t["players"][1]["Position"] = "SW"; },
      "players.json[1] (Id \"1002\", ClassId \"gold\"): Position \"SW\" names no row of Positions.json" },
    { "squad naming a missing card", [](auto& t) { t["presavedsquads"][1]["Player4"] = "9999:gold"; },
      "presavedsquads.json[1] (Id \"2\"): Player4 \"9999:gold\" names no card" },
    { "squad naming a missing formation", [](auto& t) { t["presavedsquads"][0]["Formation"] = "3-5-2"; },
      "presavedsquads.json[0] (Id \"1\"): Formation \"3-5-2\" names no formation" },
    { "challenge naming a missing formation", [](auto& t) { t["SbcInfo"][0]["Formation"] = "5-3-2"; },
      "SbcInfo.json[0] (Id \"101\"): Formation \"5-3-2\" names no formation" },
    { "challenge objective without a whole target", [](auto& t) { t["SbcInfo"][0]["Rating"] = "mi:high"; },
      "SbcInfo.json[0] (Id \"101\"): Rating \"mi:high\" must be mi|ma|ex:N" },
    { "reward naming a missing pack", [](auto& t) { t["Achievements"][1]["Reward"] = "pa#99:1"; },
      "Achievements.json[1] (Id \"2\"): Reward \"pa#99:1\" names no pack" },
    { "reward naming a missing card", [](auto& t) { t["Sbc"][3]["Rewards"] = "co#100/pl#9999:gold"; },
      "Sbc.json[3] (Id \"200\"): Rewards \"pl#9999:gold\" names no card" },
    { "reward of no known kind", [](auto& t) { t["Sbc"][1]["Rewards"] = "coins#5000"; },
      "Sbc.json[1] (Id \"101\"): Rewards \"coins#5000\" must be co#N, pa#pack:count or pl#Id:ClassId" },
    { "duplicate pack id", [](auto& t) { t["storePacks"][3]["Id"] = "2"; },
      "storePacks.json[3] (Id \"2\"): duplicate Id \"2\", first at storePacks.json[2] (Id \"2\")" },
    { "duplicate card",
      [](auto& t) {
          // The fixture has 64 cards, 0 to 63, so the copy is row 64. It has another Name but the
          // same Id and ClassId, and that pair is what makes a card unique.
          t["players"].push_back(Copy(t["players"][0], { { "Name", "Someone Else" } }));
      },
      "players.json[64] (Id \"1001\", ClassId \"silver\"): duplicate Id \"1001\", ClassId \"silver\"" },
    { "quality ids that differ only in case",
      [](auto& t) {
          // Each quality has its own table in the players database, and SQLite ignores case in
          // table names, so "GOLD" and "gold" would be the same table.
          t["PlayerQuality"].push_back(Copy(t["PlayerQuality"][2], { { "Id", "GOLD" } }));
      },
      "PlayerQuality.json[7] (Id \"GOLD\"): duplicate Id \"GOLD\" (ignoring case), first at PlayerQuality.json[2] (Id "
      "\"gold\")" },
    { "quality id that is no plain name",
      [](auto& t) {
          // A quality id is used as a table name and as the start of image file names such as
          // "goldFull.png", so it is held to plain-name characters.
          t["PlayerQuality"].push_back(Copy(t["PlayerQuality"][2], { { "Id", "gold.special" } }));
      },
      "PlayerQuality.json[7] (Id \"gold.special\"): Id must be a plain name" },
    { "colour the card art cannot read", [](auto& t) { t["PlayerQuality"][0]["TextColor"] = "#12345"; },
      "PlayerQuality.json[0] (Id \"bronze\"): TextColor \"#12345\" must be an HTML colour" },
    { "bad slot text", [](auto& t) { t["formations"][0]["Player3"] = "90:62"; },
      "formations.json[0] (Id \"442\"): Player3 \"90:62\" must be a slot of the form x:y:code" },
    { "slot 10 not the goalkeeper", [](auto& t) { t["formations"][1]["Player10"] = "50:8:CB"; },
      "formations.json[1] (Id \"433\"): Player10 is the goalkeeper's slot" },
    { "link to slot 11", [](auto& t) { t["formations"][0]["Lines"] = "0:1/0:11"; },
      "formations.json[0] (Id \"442\"): Lines \"0:1/0:11\" must be links" },
    { "three quality odds", [](auto& t) { t["storePacks"][0]["QualityOdds"] = "0:1:30"; },
      "storePacks.json[0] (Id \"1\"): QualityOdds \"0:1:30\" must be four non-decreasing whole numbers" },
    { "decreasing quality odds", [](auto& t) { t["storePacks"][4]["QualityOdds"] = "0:5:500:400"; },
      "storePacks.json[4] (Id \"4\"): QualityOdds \"0:5:500:400\" must be four non-decreasing whole numbers" },
    { "guarantee of no quality", [](auto& t) { t["storePacks"][4]["OverrideQuality"] = "platinum:100"; },
      "storePacks.json[4] (Id \"4\"): OverrideQuality names no quality \"platinum\"" },
    { "rating guarantee that is no number", [](auto& t) { t["storePacks"][4]["OverrideRating"] = "86+"; },
      "storePacks.json[4] (Id \"4\"): OverrideRating \"86+\" must be a whole number" },
    { "starting card that does not exist",
      [](auto& t) {
          // Starting rows of the save are checked against the cards too, with the pair written as
          // "9999:gold" in the message.
          t["saved"] = { { "savedPlayers", json::array({ { { "Id", "9999" }, { "ClassId", "gold" }, { "Count", 1 } } }) } };
      },
      "saved.json savedPlayers[0] (Id \"9999\", ClassId \"gold\"): names no card \"9999:gold\"" },
    { "unknown save table",
      [](auto& t) {
          // The name lacks its final "s". The list of rows is empty, so the table's name alone has
          // to cause the refusal.
          t["saved"] = { { "savedPlayer", json::array() } };
      },
      "saved.json: no save table is named \"savedPlayer\"" },
};

class Refusal : public testing::TestWithParam<RefusalCase> { };

TEST_P(Refusal, NamesTheRowExitsWithOneAndWritesNothing)
{
    // Order matters here: Change has to run before FixtureContent is made from the tables, and
    // Tamper after it, once there are source files to damage.
    auto tables = FixtureContent::Fixture("basic");
    GetParam().Change(tables);
    const FixtureContent content(tables);
    if (GetParam().Tamper)
        GetParam().Tamper(content.SourcesDir());

    const auto outcome = content.Run();
    // Exit code 1 stands for refused content; a malformed command line gives 2.
    EXPECT_EQ(outcome.ExitCode, 1);
    // The line break in front of both texts ties the match to the start of a line, and the one
    // added to Errors lets the very first line match as well. A message that merely contains the
    // expected text further along does not count.
    EXPECT_NE(("\n" + outcome.Errors).find("\n" + GetParam().Expected), std::string::npos) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("content refused"), std::string::npos) << outcome.Errors;
    // The builder has not run for this content before, so an output folder here could only come
    // from the refused run.
    EXPECT_FALSE(fs::exists(content.OutDir()));
}

// GoogleTest accepts only letters, digits and underscores in these names, so "malformed JSON"
// becomes "malformed_JSON". Two case names that differ only in punctuation would collide. The cast
// is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(BrokenContent, Refusal, testing::ValuesIn(REFUSALS), [](const auto& info) {
    std::string name;
    for (char c : info.param.Name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Returns the exact bytes, without newline translation or skipped spaces, so that database files
// can be compared.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(RefusedContent, LeavesAnEarlierBuildUntouchedAndReportsEveryProblem)
{
    auto tables = FixtureContent::Fixture("basic");
    // The same object is used for both runs, so the refused run aims at the output folder that the
    // good build has already filled.
    const FixtureContent content(tables);
    const auto out = content.Build();
    std::map<fs::path, std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file())
            before[entry.path()] = ReadFile(entry.path());

    // Two faults in two different sources: both have to be reported, which shows that the builder
    // does not stop at the first one. "1:2" has two odds where four are required.
    tables["players"][0]["ClassId"] = "platinum";
    tables["storePacks"][1]["QualityOdds"] = "1:2";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the builder runs.
    std::ofstream(content.SourcesDir() / "players.json") << tables["players"].dump();
    std::ofstream(content.SourcesDir() / "storePacks.json") << tables["storePacks"].dump();
    const auto outcome = content.Run();

    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_NE(outcome.Errors.find("players.json[0] (Id \"1001\", ClassId \"platinum\")"), std::string::npos) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find("storePacks.json[1] (Id \"70\")"), std::string::npos) << outcome.Errors;
    std::map<fs::path, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file())
            after[entry.path()] = ReadFile(entry.path());
    // The maps hold path and content, so an added, removed or altered file all make them differ.
    // Comparing inside EXPECT_TRUE keeps the raw bytes of the databases out of a failure message.
    EXPECT_TRUE(before == after) << "the refused build changed the output folder";
}

TEST(BuilderCommandLine, TakesAScaleAndRefusesMalformedOptions)
{
    const FixtureContent content(FixtureContent::Fixture("basic"));
    EXPECT_EQ(content.Run({ "--scale", "3" }).ExitCode, 0);
    EXPECT_TRUE(fs::exists(content.OutDir() / "info23.db"));
    // In turn: a scale out of range, one that is no number, an option without its value and an
    // unknown option. The content itself is valid, as the run above showed, so the exit code 2 can
    // only come from the arguments.
    for (const auto& arguments :
         std::vector<std::vector<std::string>> { { "--scale", "0" }, { "--scale", "two" }, { "--scale" }, { "--colour", "red" } })
        EXPECT_EQ(content.Run(arguments).ExitCode, 2) << arguments.front();
}

}
}
