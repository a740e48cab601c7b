/*
 * Checks that the content builder refuses content which breaks a rule of the game, with an error
 * naming the row at fault. The main part is a table of broken cases, each a change to the source
 * files plus a piece of the error it must cause. One parameterized test runs them all: it copies
 * the game's sources, applies the change, runs the builder and looks at the exit code, the errors
 * and the output folder. Two further tests start from tables held in memory instead: one for the
 * order of Classworth values, one for the content kind that switches the game's rules on.
 */
#include "support/TestContent.h"
#include "tools/BrokenContentCase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace korvel {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Removes the first row whose field holds the given text and throws when there is none, so a case
// whose row has left the sources fails at once instead of running on unbroken content. A row
// without the field counts as holding an empty string. The field has to be a string, since value()
// throws on a number.
void Erase(json& rows, const std::string& field, const std::string& value)
{
    for (auto row = rows.begin(); row != rows.end(); ++row)
        if (row->value(field, std::string()) == value) {
            // Erasing invalidates the iterator the loop would step on with, so the function must
            // return right after it.
            rows.erase(row);
            return;
        }
    throw std::out_of_range("no row with " + field + " " + value);
}

// Renames a text everywhere in a file, for ids that other rows name.
void Replace(const GameContentCopy& content, const std::string& file, const std::string& from, const std::string& to)
{
    // Works on the serialized rows, so it reaches ids buried in longer strings. For the same
    // reason the searched text needs its own delimiters, or it would also match the start of a
    // longer id. A text that does not occur leaves the rows as they were.
    content.Edit(file, [&](json& rows) {
        auto text = rows.dump();
        // The search goes on behind the inserted text, so a replacement that contains the searched
        // text is not replaced again. The searched text must not be empty, because that matches at
        // every position.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        // Parsing throws if the replacement broke the JSON. Edit then never reaches its write, and
        // the file keeps its old content.
        rows = json::parse(text);
    });
}

// The number in brackets in an expected error is the row's position counted from 0, not its Id:
// pack "4" is storePacks.json[7]. Reordering or inserting rows in the game's sources therefore
// means updating these texts. A change should break one rule and keep the others, which is why
// some cases edit several files.
const std::vector<BrokenContentCase> GAME_RULE_CASES {
    { "a tier without qualities",
      [](const auto& c) {
          // All three move to tier 4 together, because a single one left at 5 would still fill
          // that tier.
          c.Edit("PlayerQuality.json", [](json& t) {
              for (const char* id : { "icon", "toty", "milestone" })
                  Row(t, "Id", id)["SortQuality"] = 4;
          });
      },
      "PlayerQuality.json: no quality of tier 5" },
    { "no hero quality",
      [](const auto& c) { c.Edit("PlayerQuality.json", [](json& t) { Row(t, "Id", "hero")["BrixHero"] = 0; }); },
      "PlayerQuality.json: no hero quality (BrixHero 1)" },
    { "no universal quality",
      [](const auto& c) { c.Edit("PlayerQuality.json", [](json& t) { Row(t, "Id", "flashback")["UniversalLink"] = 0; }); },
      "PlayerQuality.json: no universal quality (UniversalLink 1)" },
    { "a required league missing",
      [](const auto& c) {
          // The league is renamed in all the places edited here rather than deleted, so that the
          // clubs still belong to a league that exists and the missing "16" is what remains to
          // report.
          c.Edit("Leagues.json", [](json& t) { Row(t, "Id", "16")["Id"] = "17"; });
          c.Edit("generator/leagues.json", [](json& t) { Row(t, "League", "16")["League"] = "17"; });
          // Many clubs can share a league, so this goes through all rows where Row would change
          // just one.
          c.Edit("Clubs.json", [](json& t) {
              for (auto& club : t)
                  if (club["LeagueId"] == "16")
                      club["LeagueId"] = "17";
          });
      },
      "Leagues.json: no league \"16\"" },
    { "icons in a league of their own",
      [](const auto& c) {
          c.Edit("generator/cards.json", [](json& t) { Row(t, "Quality", "icon")["League"] = "13"; });
          c.Edit("generator/squads.json", [](json& t) { Erase(t, "Name", "Icon Legends"); });
      },
      "an icon (club 112658) plays in league 2118, not \"13\"" },
    { "heroes of an unknown club",
      [](const auto& c) { c.Edit("generator/cards.json", [](json& t) { Row(t, "Quality", "hero")["Club"] = "999"; }); },
      "Club \"999\" names no club of Clubs.json" },
    { "a free pack for sale", [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "1")["Cost"] = 500; }); },
      "storePacks.json[0] (Id \"1\"): Cost must be negative: the free pack" },
    { "a reward pack missing",
      [](const auto& c) {
          // The references move to "60" along with the pack, so no reward in these files points at
          // a pack that is gone. The colon ends the id: "pa#6:" does not match inside "pa#60:" or
          // "pa#65:".
          for (const char* file : { "storePacks.json", "Sbc.json", "Achievements.json" })
              Replace(c, file, "pa#6:", "pa#60:");
          c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "6")["Id"] = "60"; });
      },
      "storePacks.json: no pack \"6\": the game's rewards name it" },
    { "too few promo packs",
      [](const auto& c) {
          // The 7 in the expected error is what remains after these four, so it changes whenever
          // the sources gain or lose a promo pack.
          c.Edit("storePacks.json", [](json& t) {
              for (const char* id : { "40", "41", "42", "43" })
                  Row(t, "Id", id)["IsPromo"] = "0";
          });
      },
      "storePacks.json: only 7 promo packs" },
    { "a pack name ending in Pack",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "3")["Name"] = "Club Pack"; }); },
      "storePacks.json[3] (Id \"3\"): Name \"Club Pack\" ends with \"Pack\": a reward would read \"1x Club Pack pack\"" },
    { "a pack name ending in pack in any case",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "4")["Name"] = "Gold PACK "; }); },
      "storePacks.json[7] (Id \"4\"): Name \"Gold PACK \" ends with \"Pack\"" },
    { "gold cards worth more than special ones",
      [](const auto& c) { c.Edit("generator/worth.json", [](json& t) { t["Classworth"][1]["Highest"] = 8; }); },
      "of a tier 3 card is not above every card of a lower tier" },
    { "a draft band without cards",
      [](const auto& c) {
          // Gold falls below the low band, which the specials are above.
          c.Edit("generator/worth.json", [](json& t) {
              // Both limits move so that Lowest stays under Highest. With -2 as the highest value,
              // gold ends below the band's lower limit of -1, and the count in the expected error
              // drops to about 0.0.
              t["Classworth"][1]["Lowest"] = -9;
              t["Classworth"][1]["Highest"] = -2;
          });
      },
      "formations.json[0] (Id \"442\"): Player0 \"ST\": the draft's low band (Classworth above -1 and below 4, rated 75 to 77 "
      "and up) finds about 0.0 cards of ST, fewer than the 8" },
    { "no captains for the draft",
      [](const auto& c) {
          // The rarer tiers above the captain band, gold below it.
          c.Edit("generator/worth.json", [](json& t) {
              // Gold now stops at 1.5 and the tiers above it start at 20. The new ranges 20 to 25,
              // 26 to 30 and 31 to 35 rise without overlapping, so each tier still ranks above the
              // ones below it and the gap under 20 is what the draft trips over.
              t["Classworth"][1]["Highest"] = 1.5;
              t["Classworth"][2] = { { "Tier", 3 }, { "Ratings", { 70, 95 } }, { "Lowest", 20 }, { "Highest", 25 } };
              t["Classworth"][3] = { { "Tier", 4 }, { "Ratings", { 78, 95 } }, { "Lowest", 26 }, { "Highest", 30 } };
              t["Classworth"][4] = { { "Tier", 5 }, { "Ratings", { 85, 99 } }, { "Lowest", 31 }, { "Highest", 35 } };
          });
      },
      "formations.json[0] (Id \"442\"): Player0 \"ST\": the draft's captain band" },
    { "a pack with more cards than names it can reach",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "49")["PlayerCount"] = 2000; }); },
      "storePacks.json[23] (Id \"49\"): its odds and filters reach only" },
    { "a rating guarantee by chance",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "10")["OverrideQuality"] = "sp:90"; }); },
      "storePacks.json[11] (Id \"10\"): OverrideRating 86 needs the quality guarantee at chance 100" },
    { "a rating guarantee above the special cards",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "10")["OverrideRating"] = "95"; }); },
      "OverrideQuality \"sp:100\": quality \"standout\" has no card in packs rated 95 to 99" },
    { "a guarantee of a quality kept out of packs",
      [](const auto& c) { c.Edit("storePacks.json", [](json& t) { Row(t, "Id", "4")["OverrideQuality"] = "milestone:100"; }); },
      "storePacks.json[7] (Id \"4\"): OverrideQuality \"milestone:100\": quality \"milestone\" has no card in packs" },
    { "a midfielder among the defenders' slots",
      [](const auto& c) { c.Edit("formations.json", [](json& t) { Row(t, "Id", "442")["Player8"] = "62:24:CM"; }); },
      "formations.json[0] (Id \"442\"): Player8 \"CM\": slots 7 to 9 are the defenders'" },
    { "an attacker behind slot 6",
      [](const auto& c) {
          c.Edit("formations.json", [](json& t) {
              auto& formation = Row(t, "Id", "433");
              // Slot 7 is one past the last attacker slot, 6. Slot 2 takes a CB in return, which
              // makes up for the defender that slot 7 gives up.
              formation["Player7"] = "85:80:RW";
              formation["Player2"] = "38:24:CB";
          });
      },
      "formations.json[1] (Id \"433\"): Player7 \"RW\": attackers belong in slots 0 to 6" },
    { "too few formations",
      [](const auto& c) {
          // Starting at index 4 leaves the first four rows alone, which is where the 4 in the
          // expected error comes from.
          c.Edit("formations.json", [](json& t) {
              for (std::size_t i = 4; i < t.size(); ++i)
                  t[i]["Identifier"] = "Tactics";
          });
      },
      "formations.json: only 4 formations with Identifier \"Formations\"" },
    { "no prepared squad above 185",
      [](const auto& c) {
          // The list has to cover every squad above 185. A strong squad added to the sources must
          // be added here too, or match 4 still finds an opponent. The error names
          // presavedsquads.json although the edited file is the generator's.
          c.Edit("generator/squads.json", [](json& t) {
              for (const char* id : { "20", "21", "22", "23", "24", "25", "26" })
                  Erase(t, "Id", id);
          });
      },
      "presavedsquads.json: no prepared squad for draft match 4 (Overall above 185); the squads' Overall: Greyhaven Harriers" },
    { "a challenge without its objectives", [](const auto& c) { c.Edit("SbcInfo.json", [](json& t) { Erase(t, "Id", "101"); }); },
      "Sbc.json[1] (Id \"101\"): a challenge without its SbcInfo row cannot be opened" },
    { "a challenge of no group",
      [](const auto& c) { c.Edit("Sbc.json", [](json& t) { Row(t, "Id", "101")["SubCategory"] = 999; }); },
      "Sbc.json[1] (Id \"101\"): SubCategory 999 names no group" },
    { "a group without challenges",
      [](const auto& c) {
          // No challenge names 500 as its SubCategory, so the new row is a group with a reward and
          // nothing to complete. It goes to the end, which keeps the positions of the other rows.
          c.Edit("Sbc.json", [](json& t) {
              t.push_back({ { "Id", "500" },
                            { "Image", "t#FREE" },
                            { "Name", "Empty" },
                            { "Description", "" },
                            { "Category", 2 },
                            { "Cost", 0 },
                            { "SubCategory", 0 },
                            { "Rewards", "pa#30:1" },
                            { "NoSaving", 0 } });
          });
      },
      "(Id \"500\"): a group without challenges would hand out its reward at the first tap" },
    { "an objective naming no nation",
      [](const auto& c) { c.Edit("SbcInfo.json", [](json& t) { Row(t, "Id", "202")["Nation"] = "mi:5.99"; }); },
      "(Id \"202\"): Nation \"mi:5.99\" names no row of Nations.json" },
    { "a picture naming no card",
      [](const auto& c) { c.Edit("Sbc.json", [](json& t) { Row(t, "Id", "321")["Image"] = "p#999:gold"; }); },
      "(Id \"321\"): Image \"p#999:gold\" names no card Id:ClassId" },
    { "a declared achievement missing",
      [](const auto& c) {
          // Erase compares one string field, but this row is only identified by Category together
          // with the numeric Value.
          c.Edit("Achievements.json", [](json& t) {
              for (auto row = t.begin(); row != t.end(); ++row)
                  if ((*row)["Category"] == "WinDraftNum" && (*row)["Value"] == 100) {
                      t.erase(row);
                      return;
                  }
          });
      },
      "Achievements.json: no achievement for WinDraftNum 100" },
    { "an achievement of no counter",
      [](const auto& c) { c.Edit("Achievements.json", [](json& t) { Row(t, "Id", "1")["Category"] = "SquadsSavedNum"; }); },
      "Achievements.json[0] (Id \"1\"): Category \"SquadsSavedNum\" is no counter the game raises" },
    { "no new cards",
      [](const auto& c) {
          c.Edit("generator/cards.json", [](json& t) {
              for (auto& row : t)
                  row.erase("IsNew");
          });
      },
      "generated cards: only 0 new cards (IsNew \"1\")" },
    { "an unknown kind of content",
      [](const auto& c) { std::ofstream(c.SourcesDir() / "content.json") << R"({"kind": "gmae"})"; },
      "content.json: must be {\"kind\": \"game\"} or {\"kind\": \"fixture\"}" },
};

// Holds no state of its own and only carries the case as the test parameter.
class GameRule : public testing::TestWithParam<BrokenContentCase> { };

TEST_P(GameRule, BreakingItRefusesTheContentNamingTheRow)
{
    // Each case gets a fresh copy, so no change leaks into the next one. The object can be const
    // because the changes go to the files on disk, not to its members.
    const GameContentCopy content;
    GetParam().Change(content);
    const auto outcome = content.Run();
    EXPECT_EQ(outcome.ExitCode, 1);
    // Exit code 1 alone would also come from some other broken rule, so the text is what ties the
    // refusal to this case.
    EXPECT_TRUE(HasLineWith(outcome.Errors, GetParam().Expected)) << outcome.Errors;
    // A refused build must not leave an output folder behind that could pass for finished content.
    EXPECT_FALSE(fs::exists(content.OutDir()));
}

// googletest does not accept two tests of the same name in a suite, so the names produced for the
// cases have to differ.
INSTANTIATE_TEST_SUITE_P(BrokenGameContent, GameRule, testing::ValuesIn(GAME_RULE_CASES), BrokenContentTestName);

TEST(GameContentWorth, TheRarerTierRanksFirstAndWithinATierTheHigherRating)
{
    // Declared game content, these few cards break many other game rules, but none of worth.
    TestContent content;
    content.Quality("silver", 1).Quality("gold", 2);
    content.Card({ .Id = "1", .ClassId = "silver", .Rating = 70 }).Card({ .Id = "2", .ClassId = "silver", .Rating = 74 });
    content.Card({ .Id = "3", .ClassId = "gold", .Rating = 84 }).Card({ .Id = "4", .ClassId = "gold", .Rating = 85 });
    content.Tables["content"] = { { "kind", "game" } };
    // This run is the baseline: the unchanged cards must draw no complaint about Classworth, so
    // that the ones below come from the single changed value. Its exit code is not checked, since
    // other game rules refuse these cards anyway.
    const auto ranked = FixtureContent(content.Tables).Run();
    EXPECT_FALSE(HasLineWith(ranked.Errors, "Classworth")) << ranked.Errors;

    // Card 3, the gold 84, keeps its Classworth of 84.0 in both cases. In the first, 83.5 for the
    // gold 85 is too low within its tier but still above the silvers. In the second, the silver
    // reaches exactly 84.0, which shows that a tie between tiers is refused too.
    const struct {
        const char* Name;
        const char* Card;
        double Classworth;
        const char* Expected;
    } cases[] = {
        { "a gold 85 below a gold 84", "4", 83.5,
          "players.json[3] (Id \"4\", ClassId \"gold\"): Classworth 83.5 at rating 85 is below the 84.0 of players.json[2] "
          "(Id \"3\", ClassId \"gold\"), rated 84, in the same tier" },
        { "a silver above a gold", "2", 84.0,
          "players.json[2] (Id \"3\", ClassId \"gold\"): Classworth 84.0 of a tier 2 card is not above every card of a lower "
          "tier (84.0 of players.json[1] (Id \"2\", ClassId \"silver\"), tier 1)" },
    };
    for (const auto& broken : cases) {
        // Changes a copy, so the second case does not inherit the first one's value.
        auto tables = content.Tables;
        Row(tables["players"], "Id", broken.Card)["Classworth"] = broken.Classworth;
        const auto outcome = FixtureContent(tables).Run();
        EXPECT_EQ(outcome.ExitCode, 1) << broken.Name;
        EXPECT_TRUE(HasLineWith(outcome.Errors, broken.Expected)) << broken.Name << "\n" << outcome.Errors;
    }
}

// Runs the same tables three times, first as loaded, then with each kind declared, so the kind
// alone explains the different results.
TEST(GameContentKind, TheGameRulesHoldOnlyForSourcesThatDeclareThemselvesGameContent)
{
    // The test fixture has no achievements for most counters and a single formation kind of
    // squads: as a fixture it builds, declared as game content it is refused.
    auto tables = FixtureContent::Fixture("basic");
    EXPECT_EQ(FixtureContent(tables).Run().ExitCode, 0);
    tables["content"] = { { "kind", "fixture" } };
    EXPECT_EQ(FixtureContent(tables).Run().ExitCode, 0);
    tables["content"] = { { "kind", "game" } };
    const auto outcome = FixtureContent(tables).Run();
    EXPECT_EQ(outcome.ExitCode, 1);
    // Looking for an achievement error shows that a game rule caused the refusal, not the kind
    // entry itself.
    EXPECT_TRUE(HasLineWith(outcome.Errors, "Achievements.json: no achievement for FreePackOpenNum 10000")) << outcome.Errors;
}

}
}
